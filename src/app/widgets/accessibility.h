// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive technology sees the window's own kinds of widget, where Qt's views of them would
// mislead a screen reader: the slider thumbs as sliders, the announcer as a notification and the
// plain frames of the pages and groups as panels.
#pragma once

// Installs the views once, before the first window is made; later calls do nothing.
void installAccessibleViews();
