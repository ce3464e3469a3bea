// SPDX-License-Identifier: GPL-3.0-or-later
// Every event handler of the window runs inside this guard: an error that escapes a handler
// stops it where it failed, ends any mouse grab, and is shown in a modal error box, after which
// the program goes on with the next event. Exceptions never unwind through Qt's own frames.
#pragma once

#include "app/platform/page_host.h"
#include "experiment/program_errors.h"
#include "shell/error_text.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

class ErrorGuard {
public:
    // Shows the box; replaced in tests by one that records the text.
    using Reporter = std::function<void(const QString& caption, const QString& text)>;

    // Reports in an error box over `owner` that waits as the page host needs.
    explicit ErrorGuard(QWidget* owner);

    // The error box over `owner`, waiting as given.
    static Reporter boxReporter(QWidget* owner, ErrorBoxWait wait);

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
