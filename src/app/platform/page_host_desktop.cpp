// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop as the lab's host: it frames the window, the error box waits in a loop of its own,
// every language is built into the program, and nobody listens to the work, which ends with the
// program.
#include "app/platform/page_host.h"

namespace {

class DesktopHost : public PageHost {
public:
    bool framesWindows() const override { return true; }
    bool endsProgramWithWindow() const override { return true; }
    ErrorBoxWait errorBoxWait() const override { return ErrorBoxWait::OwnLoop; }
    void provideLanguage(const QString&) override {}
    std::optional<Work> keptWork() const override { return std::nullopt; }
    void answerChecked(const CheckRecord&) override {}
    void labFinished() override {}
    void showWindowsToScreenReaders() override {}
};

} // namespace

PageHost& builtInPageHost() {
    static DesktopHost host;
    return host;
}
