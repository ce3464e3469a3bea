// Where a redraw of the diagram can have changed the picture shown before it, so that only that
// part of the surface goes to the screen again.
//
// Each redraw is kept as its sequence of drawing steps. The steps that two redraws share, in the
// same order (their longest common subsequence), paint every pixel outside the other steps alike;
// so a pixel can change only under a step of either redraw that the other does not share.
#pragma once

#include "draw_step.h"

#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <vector>

class RedrawDamage {
public:
    // Begins a redraw of a surface of the given size; after a change of size, or at the first,
    // there is nothing to compare with and the redraw is shown whole.
    void beginRedraw(QSize surfaceSize);
    void record(const DrawStep& step);
    // Ends the redraw begun last, which becomes the one the next is compared with, and returns
    // the part of the surface where the two may differ: all of it when there was none before.
    QRegion finishRedraw();

private:
    void markFootprint(const DrawStep& step);

    QSize m_size;
    bool m_hasPrevious = false;
    std::vector<DrawStep> m_previous;
    std::vector<DrawStep> m_current;
    // The surface in cells, and the changed part of each as one rectangle. Qt handles a region
    // of a few rectangles at little cost, and a finer one at a cost greater than the copying it
    // saves.
    std::array<QRect, 8> m_cells;
    std::array<QRect, 8> m_changed;
};
