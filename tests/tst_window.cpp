// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a user meets it: start-up, pages, the error box and the calculator.
#include "app/startup/application_setup.h"
#include "app/window/mainUnit.h"
#include "lab_fixture.h"
#include "recording_host.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheTitlePageWithTheDiagramDrawn();
    void pageButtonsChangeOnlyTheVisibilities();
    void failedRedrawReportsTheErrorAndTheWindowGoesOn_data();
    void failedRedrawReportsTheErrorAndTheWindowGoesOn();
    void errorBoxIsModalWithTheApplicationTitle();
    void errorBoxShowsTheTextAsItStands_data();
    void errorBoxShowsTheTextAsItStands();
    void errorBoxWithoutItsOwnLoopTakesAllInput();
    void coloursStayUnderADarkDesktopTheme();
    void applicationIsNamedForTheDesktop();
    void qtsOwnTextsAreRussian();
    void calculatorStartsDetached();
    void closeButtonClosesTheWindow();
};

namespace {
QRgb pixel(TForm1& form, int x, int y) { return form.Img_osn->image().pixel(x, y); }
} // namespace

void WindowTest::startsOnTheTitlePageWithTheDiagramDrawn() {
    TForm1 form;
    QVERIFY(form.P1->isVisibleTo(&form));
    QVERIFY(!form.P2->isVisibleTo(&form));
    QVERIFY(!form.P3->isVisibleTo(&form));
    QVERIFY(form.Lbl_otv->text().isEmpty());
    QCOMPARE(form.Button6->text(), QStringLiteral("Проверить"));
    QVERIFY(!form.Ed_otv->isVisibleTo(&form));
    QCOMPARE(form.Img_osn->image().size(), QSize(535, 536));
    // The two yellow rays of the initial state, up to the lamp and straight down.
    QCOMPARE(pixel(form, 267, 150), qRgb(255, 255, 0));
    QCOMPARE(pixel(form, 267, 400), qRgb(255, 255, 0));
    QCOMPARE(pixel(form, 5, 5), qRgb(0, 0, 0));
    QCOMPARE(form.state().yl, 32);
}

void WindowTest::pageButtonsChangeOnlyTheVisibilities() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage diagram = form.Img_osn->image();
    form.Ed_res->setText("1,5");
    const struct {
        QPushButton* button;
        QWidget* page;
    } steps[] = {{form.Button2, form.P3},
                 {form.Button1, form.P2},
                 {form.Button1, form.P2},
                 {form.Button4, form.P1},
                 {form.Button2, form.P3}};
    for (const auto& step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        for (QWidget* page : {form.P1, form.P2, form.P3})
            QCOMPARE(page->isVisible(), page == step.page);
    }
    QCOMPARE(form.Img_osn->image(), diagram);
    QCOMPARE(form.Ed_res->text(), QStringLiteral("1,5"));
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("0,0"));
    QCOMPARE(form.Img_polz->x(), 65);
}

void WindowTest::failedRedrawReportsTheErrorAndTheWindowGoesOn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("not a number") << "abc" << "'abc' is not a valid floating point value.";
    QTest::newRow("zero") << "0" << "Floating point division by zero.";
    // clang-format on
}

void WindowTest::failedRedrawReportsTheErrorAndTheWindowGoesOn() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    TForm1 form;
    QStringList shown;
    form.errorGuard().setReporter(
        [&](const QString&, const QString& message) { shown.append(message); });
    form.Ed_n1->setText(typed);
    form.RB2->setChecked(true); // any control's redraw reads the typed text
    QCOMPARE(shown, QStringList{text});
    // The window works on after the box.
    form.Ed_n1->setText("1,00");
    form.RB1->setChecked(true);
    QCOMPARE(shown.size(), 1);
}

void WindowTest::errorBoxIsModalWithTheApplicationTitle() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString caption, text;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        modal = box->isModal() && box->icon() == QMessageBox::Critical;
        box->accept();
    });
    form.Ed_n2->setText("abc");
    form.RB2->setChecked(true);
    QVERIFY(modal);
    QCOMPARE(caption, applicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(text, QStringLiteral("'abc' is not a valid floating point value."));
}

void WindowTest::errorBoxShowsTheTextAsItStands_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("markup") << "<b>1,5</b><br>x &amp; y <img src=x> <a href=x>a</a>";
    QTest::newRow("long text") << QString(400, u'7') + QString(200, u'ж');
    QTest::newRow("100000 digits") << QString(100000, u'7');
    QTest::newRow("many words") << QString(20000, u'7').replace(u'7', QStringLiteral("7 "));
}

// The student's text comes back in the box as typed: no markup is interpreted, a long text wraps
// inside the box instead of running off its edge, and one too long for the screen scrolls inside
// the box, which stays within the screen with its button.
void WindowTest::errorBoxShowsTheTextAsItStands() {
    QFETCH(QString, typed);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect box;
    QRect button;
    bool buttonClosesTheBox = false;
    QTimer::singleShot(0, [&] {
        auto* messageBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(messageBox);
        text = messageBox->text();
        format = messageBox->textFormat();
        box = messageBox->frameGeometry();
        QAbstractButton* ok = messageBox->button(QMessageBox::Ok);
        button = QRect(ok->mapToGlobal(QPoint()), ok->size());
        QTest::mouseClick(ok, Qt::LeftButton);
        buttonClosesTheBox = !messageBox->isVisible();
        if (!buttonClosesTheBox)
            messageBox->accept();
    });
    form.Ed_n2->setText(typed);
    form.RB2->setChecked(true);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(text.remove(QChar(0x200B)), "'" + typed + "' is not a valid floating point value.");
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(box), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                     .arg(box.width())
                                                     .arg(box.height())
                                                     .arg(box.x())
                                                     .arg(box.y())));
    QVERIFY(box.contains(button));
    QVERIFY(buttonClosesTheBox);
}

// In a host without nested event loops, as a web page is, the box waits in no loop of its own:
// the handler that failed ends at once. While the box is open it takes every key and stays the
// active window, and no other window takes the mouse; answered, it is gone and the window takes
// input again.
void WindowTest::errorBoxWithoutItsOwnLoopTakesAllInput() {
    const RecordingHost host;
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    form.Ed_n2->setText("abc");
    form.RB2->setChecked(true);

    QPointer<QMessageBox> box;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* messageBox = qobject_cast<QMessageBox*>(widget);
            messageBox && widget->isVisible())
            box = messageBox;
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), applicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(box->text(), QStringLiteral("'abc' is not a valid floating point value."));
    QTRY_COMPARE(QApplication::activeWindow(), box.data());

    form.Ed_n2->setText("1,00");
    QTest::mouseClick(form.RB1, Qt::LeftButton);
    QVERIFY(form.RB2->isChecked());
    QTest::keyClick(form.Ed_n1, Qt::Key_7);
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,00"));
    // The window made active gives the activation back to the box.
    const QSignalSpy boxActivation(box->windowHandle(), &QWindow::activeChanged);
    form.activateWindow();
    QTRY_COMPARE(boxActivation.count(), 2);
    QCOMPARE(QApplication::activeWindow(), box.data());
    // Return, pressed while a control of the window had the keys, answers the box.
    QTest::keyClick(form.Ed_n1, Qt::Key_Return);
    QTRY_VERIFY(box.isNull());

    QTest::mouseClick(form.RB1, Qt::LeftButton);
    QVERIFY(form.RB1->isChecked());
}

// A dark desktop theme, as the GTK or KDE platform themes set it, before or after the window is
// made: every control keeps the window's own colours and looks exactly as with a light one.
void WindowTest::coloursStayUnderADarkDesktopTheme() {
    const QPalette desktopPalette = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktopPalette); });
    const auto colours = [](const TForm1& form) {
        QStringList colours;
        for (const QWidget* widget : form.findChildren<QWidget*>()) {
            if (!qobject_cast<const QLabel*>(widget) && !qobject_cast<const QLineEdit*>(widget) &&
                !qobject_cast<const QAbstractButton*>(widget))
                continue;
            const QPalette& palette = widget->palette();
            QStringList roles;
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (int role = 0; role < QPalette::NColorRoles; ++role)
                    if (role != QPalette::NoRole)
                        roles.append(palette.color(group, QPalette::ColorRole(role)).name());
            colours.append(widget->objectName() + ": " + roles.join(u' '));
        }
        return colours;
    };
    const auto look = [](TForm1& form) {
        form.Button2->click();
        QList<QImage> pictures;
        for (QWidget* widget :
             {static_cast<QWidget*>(form.Label5), static_cast<QWidget*>(form.Label11),
              static_cast<QWidget*>(form.Ed_n1), static_cast<QWidget*>(form.Button6),
              static_cast<QWidget*>(form.RB1)})
            pictures.append(widget->grab().toImage());
        form.Button4->click();
        pictures.append(form.Label1->grab().toImage());
        return pictures;
    };

    TForm1 light;
    const QStringList lightColours = colours(light);
    const QList<QImage> lightLook = look(light);
    // Dark text on light ground, as the layout has it.
    QCOMPARE(light.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(light.Label5->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(light.Ed_n1->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(light.Ed_n1->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(light.Button6->palette().color(QPalette::ButtonText), QColor(Qt::black));

    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    TForm1 underDarkTheme;
    QCOMPARE(colours(underDarkTheme), lightColours);
    QCOMPARE(colours(light), lightColours);
    const QList<QImage> darkLook = look(underDarkTheme);
    for (qsizetype i = 0; i < darkLook.size(); ++i)
        QVERIFY2(darkLook[i] == lightLook[i], qPrintable(QString::number(i)));
}

// The name docks match the window to its launcher by.
void WindowTest::applicationIsNamedForTheDesktop() {
    setUpApplication();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.refractionlab.refraction"));
#ifdef Q_OS_WIN
    QSKIP("Desktop entries are the Linux desktop's");
#endif
    // The launcher of that name starts this program and knows its window by its class, which
    // the X11 desktop takes from the program file's name.
    QFile entry(QStringLiteral(LAB_SOURCE_DIR "/dist/%1.desktop").arg(kDesktopFileName));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    QVERIFY(lines.contains(QStringLiteral("Exec=refraction")));
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=refraction")));
}

// Qt's own texts, such as the edits' context menu, in Russian whatever the system's language.
void WindowTest::qtsOwnTextsAreRussian() {
#ifdef Q_OS_WIN
    QSKIP("On Windows the translation is shipped beside the installed program, not the tests");
#endif
    setUpApplication();
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.Ed_res->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0)); // without the shortcut
    QVERIFY2(texts.size() >= 5, qPrintable(texts.join(u'|')));
    const QRegularExpression cyrillic(QStringLiteral("^[^A-Za-z]*[А-Яа-яЁё][^A-Za-z]*$"));
    for (const QString& text : texts)
        QVERIFY2(cyrillic.match(text).hasMatch(), qPrintable(text));
}

// Each click starts one calculator, the first of those installed, and does not wait for it.
void WindowTest::calculatorStartsDetached() {
#ifdef Q_OS_WIN
    QSKIP("On Windows the lab starts the system's calc.exe by its full path, not a calculator "
          "found on PATH.");
#endif
    if (!QFile::exists("/bin/sh") || !QFileInfo("/proc/self").exists())
        QSKIP("The stand-in calculators are shell scripts watched through /proc");
    // Two stand-in calculators on PATH write their name and process id, and stay running.
    QTemporaryDir dir;
    const QString started = dir.filePath("started");
    for (const QString& name : {QStringLiteral("gnome-calculator"), QStringLiteral("xcalc")}) {
        const QString program = dir.filePath(name);
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho %1 $$ >> '%2'\nexec /bin/sleep 30\n")
                         .arg(name, started)
                         .toUtf8());
        script.close();
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TForm1 form;
    {
        const RestoredEnvironment path("PATH", QFile::encodeName(dir.path()));
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QTest::mouseClick(form.Button3, Qt::LeftButton);
    }
    QVERIFY(form.P1->isVisibleTo(&form));

    const auto startedLines = [&] {
        QFile file(started);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    };
    QTRY_COMPARE(startedLines().size(), 2);
    QTest::qWait(200); // no third one comes late
    const QStringList lines = startedLines();
    QCOMPARE(lines.size(), 2);
    for (const QString& line : lines) {
        const QStringList nameAndPid = line.split(u' ');
        QCOMPARE(nameAndPid.value(0), QStringLiteral("gnome-calculator"));
        // Still running: neither waited for nor ended.
        QVERIFY(QFileInfo::exists("/proc/" + nameAndPid.value(1)));
        QProcess::execute("kill", {nameAndPid.value(1)});
    }
}

void WindowTest::closeButtonClosesTheWindow() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.Button5, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
