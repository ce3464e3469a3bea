// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/page_host.h"

#include "shell/command_line.h"

namespace {

PageHost*& chosenHost() {
    static PageHost* host = nullptr;
    return host;
}

} // namespace

PageHost& pageHost() {
    PageHost* chosen = chosenHost();
    return chosen != nullptr ? *chosen : builtInPageHost();
}

void setPageHost(PageHost* host) { chosenHost() = host; }

TaskLaunch taskLaunchFromArguments(const QStringList& arguments) {
    // The window's language plays no part in the task.
    const CommandLineReply reply = readCommandLine(arguments, {});
    if (!reply.error.isEmpty())
        return {};
    return {reply.task, reply.student, reply.progress};
}
