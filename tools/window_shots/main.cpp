// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of the web page's browser checks. The window goes through the same steps
// as the browser checks take with the real mouse and keyboard (web/checks/), and after
// each step its picture at scale 1 is written as <step>.png. layout.json gives the checks the
// window's size and controls (their rectangles in the window), the steps' names, the keys typed
// into the worksheet, the answer it expects and the error box's texts.
//
//   window_shots <output-dir> [--language CODE]   the steps, in Russian or the language given
//   window_shots <output-dir> --every-language    the three pages of each language, as
//                                                 <output-dir>/<code>/{title,procedure,experiment}.png
#include "app/language/window_language.h"
#include "app/startup/application_setup.h"
#include "app/window/error_box.h"
#include "app/window/mainUnit.h"
#include "worksheet/answer_check.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>

namespace {

class Shots {
public:
    Shots(TForm1& form, const QDir& folder) : m_form(form), m_folder(folder) {}

    void take(const QString& step) {
        QCoreApplication::processEvents();
        m_form.grab().toImage().save(m_folder.filePath(step + QStringLiteral(".png")));
        m_steps.append(step);
    }
    QJsonArray steps() const { return m_steps; }

private:
    TForm1& m_form;
    QDir m_folder;
    QJsonArray m_steps;
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    const QPointF global = widget->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses a thumb at its middle, moves the mouse by dx and lets go, as a user's drag does.
void drag(QWidget* thumb, int dx) {
    const QPoint grip = thumb->rect().center();
    sendMouse(thumb, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(thumb, QEvent::MouseMove, grip + QPoint(dx, 0), Qt::LeftButton);
    sendMouse(thumb, QEvent::MouseButtonRelease, grip + QPoint(dx, 0), Qt::NoButton);
}

void type(QWidget* edit, const QString& characters) {
    for (const QChar character : characters)
        QTest::keyClick(edit, character.toLatin1());
}

// From the title page of a window just made to the experiment page, as a student goes.
void reachExperiment(TForm1& form) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
}

QJsonObject rectangleIn(const QWidget& window, const QWidget* widget) {
    const QRect rect(widget->mapTo(&window, QPoint()), widget->size());
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

bool showWindow(TForm1& form) {
    form.show();
    form.activateWindow();
    if (QTest::qWaitForWindowExposed(&form))
        return true;
    std::fprintf(stderr, "the window was never shown\n");
    return false;
}

// The title, procedure and experiment pages of the window in every language.
int drawEveryLanguage(const QDir& folder) {
    for (const char* code : kLanguages) {
        const QString language = QString::fromLatin1(code);
        if (!useLanguage(language) || !folder.mkpath(language)) {
            std::fprintf(stderr, "cannot draw the window in %s\n", code);
            return 1;
        }
        TForm1 form;
        if (!showWindow(form))
            return 1;
        Shots shots(form, QDir(folder.filePath(language)));
        shots.take(QStringLiteral("title"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        shots.take(QStringLiteral("procedure"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        shots.take(QStringLiteral("experiment"));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window is drawn with the fonts the web page carries, and no font of the machine's.
    qputenv("FONTCONFIG_FILE", LAB_FONTS_CONF);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool everyLanguage = arguments.size() == 3 && arguments[2] == u"--every-language";
    const bool oneLanguage = arguments.size() == 4 && arguments[2] == u"--language";
    if (arguments.size() != 2 && !everyLanguage && !oneLanguage) {
        std::fprintf(stderr, "usage: window_shots <output-dir> [--language CODE | "
                             "--every-language]\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    setUpApplication();
    if (everyLanguage)
        return drawEveryLanguage(folder);
    if (oneLanguage && !useLanguage(arguments[3])) {
        std::fprintf(stderr, "the lab does not speak %s\n", argv[3]);
        return 2;
    }
    TForm1 form;
    QString errorCaption, errorText;
    form.errorGuard().setReporter([&](const QString& caption, const QString& text) {
        errorCaption = caption;
        errorText = text;
        ErrorBox box(caption, text, &form);
        box.show();
        box.grab().save(folder.filePath(QStringLiteral("error-box.png")));
    });
    if (!showWindow(form))
        return 1;

    QJsonObject controls;
    for (QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            controls.insert(widget->objectName(), rectangleIn(form, widget));

    Shots shots(form, folder);
    shots.take(QStringLiteral("title"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    shots.take(QStringLiteral("procedure"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    shots.take(QStringLiteral("experiment"));

    // 30 degrees at 5 pixels a degree; n2 = 1,50 at 200 pixels a unit from 1,00.
    drag(form.Img_polz, 150);
    shots.take(QStringLiteral("angle-30"));
    drag(form.Img_n2, 100);
    shots.take(QStringLiteral("n2-150"));

    QTest::mouseClick(form.Ed_ugol, Qt::LeftButton);
    QTest::keyClick(form.Ed_ugol, Qt::Key_Up);
    shots.take(QStringLiteral("key-up"));
    QTest::keyClick(form.Ed_ugol, Qt::Key_PageUp);
    shots.take(QStringLiteral("key-page-up"));

    // The separator the window does not write goes in as its decimal sign ("1.5" as "1,5" in
    // Russian, "1,5" as "1.5" in English); a second separator and a letter are refused.
    const QChar sign = form.decimalSign();
    const QChar otherSign = sign == u',' ? u'.' : u',';
    const QString typedKeys = u'1' + QString(otherSign) + u'5' + sign + u'a';
    QTest::mouseClick(form.Edit5, Qt::LeftButton);
    type(form.Edit5, typedKeys);
    shots.take(QStringLiteral("typed"));

    const QString rightAnswer = expectedAnswer(form.state().n1, form.state().n2, sign);
    const QString wrongAnswer = u'9' + QString(sign) + QStringLiteral("99");
    QTest::mouseClick(form.Ed_res, Qt::LeftButton);
    type(form.Ed_res, rightAnswer);
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    shots.take(QStringLiteral("right"));
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    shots.take(QStringLiteral("reset"));
    QTest::mouseClick(form.Ed_res, Qt::LeftButton);
    QTest::keyClick(form.Ed_res, Qt::Key_End);
    for (qsizetype i = 0; i < rightAnswer.size(); ++i)
        QTest::keyClick(form.Ed_res, Qt::Key_Backspace);
    type(form.Ed_res, wrongAnswer);
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    shots.take(QStringLiteral("wrong"));
    QTest::mouseClick(form.Button6, Qt::LeftButton);

    // A text that is no number in n1: changing the side fails in the middle of the redraw.
    QTest::mouseClick(form.Ed_n1, Qt::LeftButton);
    QTest::keyClick(form.Ed_n1, Qt::Key_A, Qt::ControlModifier);
    type(form.Ed_n1, QStringLiteral("abc"));
    QTest::mouseClick(form.RB2, Qt::LeftButton);
    shots.take(QStringLiteral("after-error"));
    drag(form.Img_n1, 10);
    shots.take(QStringLiteral("recovered"));

    // Two short walks in windows of their own, which the browser checks take at other scales
    // and on touch devices: the angle stepped by a key, and the answer typed on a tablet.
    TForm1 stepped;
    stepped.show();
    reachExperiment(stepped);
    QTest::mouseClick(stepped.Ed_ugol, Qt::LeftButton);
    QTest::keyClick(stepped.Ed_ugol, Qt::Key_PageUp);
    Shots(stepped, folder).take(QStringLiteral("stepped"));
    TForm1 tablet;
    tablet.show();
    reachExperiment(tablet);
    const QString tabletTyped = QStringLiteral("1.00");
    QTest::mouseClick(tablet.Ed_res, Qt::LeftButton);
    type(tablet.Ed_res, tabletTyped);
    const QString tabletAnswer = tablet.Ed_res->text();
    QTest::mouseClick(tablet.Button6, Qt::LeftButton);
    Shots(tablet, folder).take(QStringLiteral("tablet-right"));

    const QJsonObject layout{
        {"window", QJsonObject{{"width", form.width()}, {"height", form.height()}}},
        {"controls", controls},
        {"steps", shots.steps()},
        {"typedKeys", typedKeys},
        {"rightAnswer", rightAnswer},
        {"wrongAnswer", wrongAnswer},
        {"errorCaption", errorCaption},
        {"errorText", errorText},
        {"tabletTyped", tabletTyped},
        {"tabletAnswer", tabletAnswer},
    };
    QFile file(folder.filePath(QStringLiteral("layout.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(layout).toJson()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return errorText.isEmpty() ? 1 : 0;
}
