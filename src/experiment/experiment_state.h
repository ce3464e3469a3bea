// SPDX-License-Identifier: GPL-3.0-or-later
// The variables of the experiment, one set for the whole run; never reset.
#pragma once

#include "experiment/diagram_geometry.h"

#include <cstdint>

struct ExperimentState {
    // Point of incidence on the drawing surface (the disk's centre) and the lamp's radius.
    std::int32_t x0 = diagram::kIncidenceX;
    std::int32_t y0 = diagram::kIncidenceY;
    std::int32_t R = diagram::kLampRadius;

    double alfa = 0.0; // angle of incidence, radians; written only by the angle slider

    // Indices as the last redraw read them from their edits, and n2/n1 as shown with two
    // decimals.
    double n1 = 1.0;
    double n2 = 1.0;
    double n21 = 1.0;

    // Lamp centre and the top-left corner of its picture, set at every redraw.
    std::int32_t xl = 0;
    std::int32_t yl = 0;
    std::int32_t xl_img = 0;
    std::int32_t yl_img = 0;

    // Drag flag and anchor (pointer x within the thumb at the press) of each slider thumb.
    bool drag_polz = false;
    bool drag_n1 = false;
    bool drag_n2 = false;
    std::int32_t x_polz = 0;
    std::int32_t x_n1 = 0;
    std::int32_t x_n2 = 0;
};
