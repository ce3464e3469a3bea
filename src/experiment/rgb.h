// SPDX-License-Identifier: GPL-3.0-or-later
// A colour as the program states it: red, green and blue from 0 to 255.
#pragma once

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
