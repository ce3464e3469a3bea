// SPDX-License-Identifier: GPL-3.0-or-later
// Every event handler of the window runs inside this guard: an error that escapes a handler
// stops it where it failed, ends any mouse grab, and is shown in a modal error box, after which
// the program goes on with the next event. Exceptions never unwind through Qt's own frames.
#pragma once

#include "experiment/program_errors.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

// The caption of the error box: the program file's name without its folder and without
// everything from its first ".", every letter after the first in lower case.
QString applicationTitle(const QString& programPath);

// The message as the box shows it: a full stop is added when the last character sorts after
// "." (a message ending in a letter or digit gets one, one ending in "." or "!" does not).
QString errorBoxText(const QString& message);

// The message as the box lays it out: in a run of over 40 characters without a blank, such as a
// long text the student typed, a zero-width space after each character lets the box wrap it
// anywhere instead of cutting it off at its edge. Shorter runs are left whole.
QString wrappableText(const QString& message);

class ErrorGuard {
public:
    // Shows the box; replaced in tests by one that records the text.
    using Reporter = std::function<void(const QString& caption, const QString& text)>;

    explicit ErrorGuard(QWidget* owner);

    template <typename Handler> void run(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const ProgramError& error) {
            report(error.message());
        } catch (const std::exception& error) {
            report(QString::fromLocal8Bit(error.what()));
        }
    }

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }
    // Called before the box is shown: the window ends what the lost mouse would have ended.
    void setOnMouseLost(std::function<void()> onMouseLost) {
        m_onMouseLost = std::move(onMouseLost);
    }

private:
    void report(const QString& message) noexcept;

    Reporter m_reporter;
    std::function<void()> m_onMouseLost;
};
