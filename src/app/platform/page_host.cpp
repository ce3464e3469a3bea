// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/page_host.h"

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
