// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the window share: its three sliders, the window on its experiment page with
// the errors collected, the mouse and the keyboard as a student uses them, the worksheet a careful
// student writes in a task, and the environment set for one test only.
#pragma once

#include "app/widgets/slider_thumb.h"
#include "app/window/mainUnit.h"
#include "experiment/slider.h"
#include "worksheet/task_judging.h"

#include <QByteArray>
#include <QFile>
#include <QKeyCombination>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>

// The window's three sliders, each a thumb with the edit that shows its value.
enum class Slider { Angle, N1, N2 };
Q_DECLARE_METATYPE(Slider)

inline SliderThumb* thumbOf(TForm1& form, Slider slider) {
    switch (slider) {
    case Slider::N1:
        return form.Img_n1;
    case Slider::N2:
        return form.Img_n2;
    case Slider::Angle:
        break;
    }
    return form.Img_polz;
}

inline QLineEdit* editOf(TForm1& form, Slider slider) {
    switch (slider) {
    case Slider::N1:
        return form.Ed_n1;
    case Slider::N2:
        return form.Ed_n2;
    case Slider::Angle:
        break;
    }
    return form.Ed_ugol;
}

inline SliderRange rangeOf(Slider slider) {
    return slider == Slider::Angle ? kAngleSlider : kIndexSlider;
}

// Where a thumb is pressed, in its own coordinates.
inline constexpr QPoint kGrip(5, 7);

// Presses the thumb at kGrip, moves the pointer dx to the side and releases it there. Qt has
// grabbed the mouse, so the thumb gets the move however far off the pointer is.
inline void drag(SliderThumb* thumb, int dx, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(thumb, button, {}, kGrip);
    QTest::mouseMove(thumb, kGrip + QPoint(dx, 0));
    QTest::mouseRelease(thumb, button, {}, kGrip);
}

// The window of one test: shown and active on its experiment page, with the errors its handlers
// report collected in `errors` instead of shown in a box.
class ExperimentWindow {
public:
    ExperimentWindow() {
        form.errorGuard().setReporter(
            [this](const QString&, const QString& text) { errors.append(text); });
    }
    ExperimentWindow(const ExperimentWindow&) = delete;
    ExperimentWindow& operator=(const ExperimentWindow&) = delete;

    // Shows the window, waits until it is exposed and active, and clicks the button of the
    // experiment page; false when the window or the page did not come up.
    [[nodiscard]] bool open() {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form))
            return false;
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        return form.P3->isVisible();
    }

    QStringList errors; // before the window, which reports into it until its end
    TForm1 form;
};

// What a careful student writes for an experiment as the window draws it: α as the angle's field
// shows it, β read off the disk to a whole degree, the sines of the angles written to three
// decimals, n21 their quotient to two, each with the decimal sign given.
inline WorksheetTexts carefulReadings(const DrawnExperiment& experiment,
                                      QChar decimalSign = kDecimalComma) {
    const auto sine = [](double degrees) { return std::sin(degrees * std::numbers::pi / 180); };
    const auto written = [decimalSign](double value, int decimals) {
        return QString::number(value, 'f', decimals).replace(u'.', decimalSign);
    };
    const DrawnAngles angles = drawnAngles(experiment);
    const double beta = std::round(ext::toDouble(angles.beta));
    const double sinAlpha = std::round(sine(ext::toDouble(angles.alpha)) * 1000) / 1000;
    const double sinBeta = std::round(sine(beta) * 1000) / 1000;
    return {angleText(experiment.angleLeft, decimalSign), QString::number(beta),
            written(sinAlpha, 3), written(sinBeta, 3), written(sinAlpha / sinBeta, 2)};
}

// The same for the experiment the window has drawn.
inline WorksheetTexts carefulReadings(TForm1& form) {
    return carefulReadings({form.Img_polz->x(), form.state().n1, form.state().n2},
                           form.decimalSign());
}

// One key as a keyboard sends it. Without a text of its own the key gets the one QTest gives.
struct KeyStroke {
    QKeyCombination combination;
    std::optional<QString> text = std::nullopt;
};
using KeyStrokes = QList<KeyStroke>;

// Characters typed one by one, Cyrillic ones included, each with the key code a keyboard
// layout reports for it (a letter's key is its capital, with Shift for a capital letter).
inline KeyStrokes typed(const QString& characters) {
    KeyStrokes strokes;
    for (const QChar character : characters) {
        const auto modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        strokes.append({QKeyCombination(modifiers, Qt::Key(character.toUpper().unicode())),
                        QString(character)});
    }
    return strokes;
}

inline void send(QWidget* widget, const KeyStroke& stroke) {
    const Qt::Key key = stroke.combination.key();
    const Qt::KeyboardModifiers modifiers = stroke.combination.keyboardModifiers();
    if (stroke.text)
        QTest::sendKeyEvent(QTest::Click, widget, key, *stroke.text, modifiers);
    else
        QTest::keyClick(widget, key, modifiers);
}

inline void send(QWidget* widget, const KeyStrokes& strokes) {
    for (const KeyStroke& stroke : strokes)
        send(widget, stroke);
}

// Sets an environment variable until the end of its scope, then puts back the value the
// variable had, or its absence, however the test leaves the scope.
class RestoredEnvironment {
public:
    RestoredEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name)) {
        qputenv(m_name, value);
    }
    ~RestoredEnvironment() {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    RestoredEnvironment(const RestoredEnvironment&) = delete;
    RestoredEnvironment& operator=(const RestoredEnvironment&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_saved;
};

// While it lives, the calculator button finds no calculator to start: PATH names an empty
// folder, and on Windows so does SystemRoot, where the lab takes calc.exe from.
class NoCalculator {
public:
    bool isValid() const { return m_emptyDir.isValid(); }

private:
    QTemporaryDir m_emptyDir;
    RestoredEnvironment m_path{"PATH", QFile::encodeName(m_emptyDir.path())};
#ifdef Q_OS_WIN
    RestoredEnvironment m_systemRoot{"SystemRoot", QFile::encodeName(m_emptyDir.path())};
#endif
};
