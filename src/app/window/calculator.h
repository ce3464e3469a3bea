// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the desktop's calculator as a separate process, without waiting for it.
#pragma once

// Returns at once; whether a calculator could be started is not looked at.
void launchCalculator();
