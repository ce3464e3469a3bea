// Where a redraw of the diagram can have changed the picture drawn before it, so that only that
// part of the surface is painted and goes to the screen again.
//
// Each redraw is kept as its sequence of drawing steps. The steps that two redraws share, in the
// same order (their longest common subsequence), paint every pixel outside the other steps alike;
// so a pixel can change only under a step of either redraw that the other does not share.
#pragma once

#include "draw_step.h"

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

// The pixels of the area that the step can paint.
QRect stepFootprint(const DrawStep& step, const QRect& area);

class RedrawDamage {
public:
    // Begins a redraw of a surface of the given size; after a change of size, or at the first,
    // there is nothing to compare with and the redraw changes all of it.
    void beginRedraw(QSize surfaceSize);
    void record(const DrawStep& step);
    // Ends the redraw begun last, which becomes the one the next is compared with, and returns
    // the parts of the surface, none overlapping another, where the two may differ. That is all
    // of it when there was none before, or when the redraw did not begin by filling the
    // surface: it was drawn over what was there, which its steps do not tell.
    const std::vector<QRect>& finishRedraw();
    // The steps of the redraw ended last.
    const std::vector<DrawStep>& lastRedraw() const { return m_previous; }
    // Nothing is known of what the surface shows, as after drawing on it outside a redraw: the
    // next redraw changes all of it.
    void forget() { m_hasPrevious = false; }

private:
    void markFootprint(const DrawStep& step);

    QSize m_size;
    bool m_hasPrevious = false;
    std::vector<DrawStep> m_previous;
    std::vector<DrawStep> m_current;
    // The surface in cells, and the changed part of each as one rectangle. Finer cells would
    // cost more in Qt's handling of regions and painter calls than the painting they save.
    std::array<QRect, 16> m_cells;
    std::array<QRect, 16> m_changedInCell;
    std::vector<QRect> m_changed;
};
