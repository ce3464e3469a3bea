// The window as a user meets it: start-up, pages, the error box and the calculator.
#include "mainUnit.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheTitlePageWithTheDiagramDrawn();
    void pageButtonsChangeOnlyTheVisibilities();
    void errorBoxShowsTheMessageWithAFullStop_data();
    void errorBoxShowsTheMessageWithAFullStop();
    void errorBoxIsModalWithTheApplicationTitle();
    void applicationTitleFromTheProgramFile_data();
    void applicationTitleFromTheProgramFile();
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

void WindowTest::errorBoxShowsTheMessageWithAFullStop_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("not a number") << "abc"
                                  << "'abc' is not a valid floating point value.";
    QTest::newRow("zero") << "0"
                          << "Floating point division by zero.";
}

void WindowTest::errorBoxShowsTheMessageWithAFullStop() {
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

void WindowTest::applicationTitleFromTheProgramFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/refraction"
                           << "refraction";
    QTest::newRow("windows") << "C:/Lab/REFRACTION.EXE"
                             << "Refraction";
    QTest::newRow("first dot") << "/opt/Lab.v2.bin"
                               << "Lab";
    QTest::newRow("capital kept") << "Lab-Work"
                                  << "Lab-work";
}

void WindowTest::applicationTitleFromTheProgramFile() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
    QCOMPARE(errorBoxText("Done!"), QStringLiteral("Done!"));
    QCOMPARE(errorBoxText("Done."), QStringLiteral("Done."));
    QCOMPARE(errorBoxText("value'"), QStringLiteral("value'"));
}

void WindowTest::calculatorStartsDetached() {
#ifdef Q_OS_WIN
    QSKIP("The stand-in calculator is a shell script found on PATH; on Windows the lab starts "
          "the system's calc.exe by its full path.");
#endif
    // A stand-in calculator on PATH writes its process id and stays running.
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pids");
    const QString program = dir.filePath("xcalc");
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho $$ >> '%1'\nexec /bin/sleep 30\n")
                         .arg(pidFile)
                         .toUtf8());
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8());

    TForm1 form;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    qputenv("PATH", oldPath);
    QVERIFY(form.P1->isVisibleTo(&form));

    QTRY_COMPARE(QFile(pidFile).size() > 0 && QString::fromLatin1([&] {
                                                  QFile f(pidFile);
                                                  f.open(QIODevice::ReadOnly);
                                                  return f.readAll();
                                              }())
                                                      .split('\n', Qt::SkipEmptyParts)
                                                      .size() == 2,
                 true);
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    for (const QByteArray& pid : f.readAll().split('\n')) {
        if (pid.isEmpty())
            continue;
        QVERIFY(QFile::exists("/proc/" + pid)); // still running: not waited for, not ended
        QProcess::execute("kill", {QString::fromLatin1(pid)});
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
