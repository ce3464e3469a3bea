// SPDX-License-Identifier: GPL-3.0-or-later
// A web page as the lab's host, and the one bridge between the program and the page's script.
// The window fills its place in the page without a frame; the error box takes all input, there
// being no nested event loop to wait in; the page writes the packs of its language, the
// translations and the pictures with words (those at twice the size only for screens that show
// them), into the program's file system before it starts the program, and hands it the work it
// kept as "--resume JSON", and a task as the command line gives it ("--task CODE" and the rest).
// The page hears of each check and of the end by events on its window:
// "labchecked", whose detail is the check's record (checkRecordJson), and "labfinished". Qt gives
// the page's screen readers nothing of the window: the lab shows it to them (WebAccessibility),
// from the accessibility events its bridge plugin hears.
#include "app/platform/page_host.h"
#include "app/platform/web_accessibility.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QResource>
#include <QtPlugin>
#include <emscripten/val.h>
#include <string>

Q_IMPORT_PLUGIN(AccessibleMirrorBridge)

namespace {

// Dispatches an event of `type` on the page's window, with `detailJson` as its detail when there
// is one. A listener that fails does not stop the program: the browser reports it and goes on.
void tellThePage(const char* type, const QByteArray& detailJson = QByteArray()) {
    using emscripten::val;
    val event = val::undefined();
    if (detailJson.isEmpty()) {
        event = val::global("Event").new_(std::string(type));
    } else {
        val init = val::object();
        init.set("detail", val::global("JSON").call<val>("parse", detailJson.toStdString()));
        event = val::global("CustomEvent").new_(std::string(type), init);
    }
    val::global("window").call<bool>("dispatchEvent", event);
}

class WebPageHost : public PageHost {
public:
    bool framesWindows() const override { return false; }
    bool endsProgramWithWindow() const override { return false; }
    ErrorBoxWait errorBoxWait() const override { return ErrorBoxWait::TakesAllInput; }
    void provideLanguage(const QString& language) override {
        for (const QString& pack :
             {QStringLiteral("/lang/%1.rcc"), QStringLiteral("/lang/%1@2x.rcc")})
            if (QFileInfo::exists(pack.arg(language)))
                QResource::registerResource(pack.arg(language));
    }
    std::optional<Work> keptWork() const override {
        return resumedWork(QCoreApplication::arguments());
    }
    void answerChecked(const CheckRecord& record) override {
        tellThePage("labchecked", checkRecordJson(record));
    }
    TaskLaunch taskLaunch() const override {
        return taskLaunchFromArguments(QCoreApplication::arguments());
    }
    // The page keeps no task's progress yet.
    void taskProgressed(const TaskProgress&) override {}
    // The page prints its own record (record.js).
    bool printsRecords() const override { return false; }
    void printRecord(const QTextDocument&, QWidget*) override {}
    void labFinished() override { tellThePage("labfinished"); }
    void showWindowsToScreenReaders() override {
        if (m_accessibility == nullptr)
            m_accessibility = new WebAccessibility(QCoreApplication::instance());
    }

private:
    // Goes with the application.
    QPointer<WebAccessibility> m_accessibility;
};

} // namespace

PageHost& builtInPageHost() {
    static WebPageHost host;
    return host;
}
