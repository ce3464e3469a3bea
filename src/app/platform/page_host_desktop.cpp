// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop as the lab's host: it frames the window, the error box waits in a loop of its own,
// every language is built into the program, the task comes from the command line, a task's
// record is printed through the desktop's print dialog by a module loaded for it, and nobody
// listens to the work, which ends with the program.
#include "app/platform/page_host.h"
#include "app/platform/record_printer.h"

#include <QCoreApplication>

namespace {

class DesktopHost : public PageHost {
public:
    bool framesWindows() const override { return true; }
    bool endsProgramWithWindow() const override { return true; }
    ErrorBoxWait errorBoxWait() const override { return ErrorBoxWait::OwnLoop; }
    void provideLanguage(const QString&) override {}
    std::optional<Work> keptWork() const override { return std::nullopt; }
    void answerChecked(const CheckRecord&) override {}
    TaskLaunch taskLaunch() const override {
        return taskLaunchFromArguments(QCoreApplication::arguments());
    }
    void taskProgressed(const TaskProgress&) override {}
    bool printsRecords() const override {
        return !recordPrinterFile(recordPrinterFolders()).isEmpty();
    }
    void printRecord(const QTextDocument& record, QWidget* window) override {
        if (RecordPrinter* printer = loadRecordPrinter(recordPrinterFile(recordPrinterFolders())))
            printer->printWithDialog(record, window);
    }
    void labFinished() override {}
    void showWindowsToScreenReaders() override {}
};

} // namespace

PageHost& builtInPageHost() {
    static DesktopHost host;
    return host;
}
