// Where a redraw of the diagram can have changed the picture shown before it, so that only that
// part of the surface goes to the screen again.
//
// Each redraw is kept as its sequence of drawing steps. The steps that two redraws share, in the
// same order (their longest common subsequence), paint every pixel outside the other steps alike;
// so a pixel can change only under a step of either redraw that the other does not share.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <array>
#include <vector>

class RedrawDamage {
public:
    explicit RedrawDamage(QSize surfaceSize = {});

    // Forgets the previous redraw, for a surface of a new size: the next one is shown whole.
    void reset(QSize surfaceSize);

    void beginRedraw();
    void recordFill(QRgb color);
    void recordPicture(int picture, QRect place);
    // A solid line of the given width with round ends, as a non-antialiased painter draws it.
    void recordLine(QPoint from, QPoint to, int width, QRgb color);
    // Ends the redraw begun last, which becomes the one the next is compared with, and returns
    // the part of the surface where the two may differ: all of it after a reset.
    QRegion finishRedraw();

private:
    enum class Kind { Fill, Picture, Line };
    struct Step {
        Kind kind;
        QRgb color = 0;
        int picture = 0;
        QRect place{};
        QPoint from{};
        QPoint to{};
        int width = 0;
        friend bool operator==(const Step&, const Step&) = default;
    };

    void markFootprint(const Step& step);

    QSize m_size;
    bool m_hasPrevious = false;
    std::vector<Step> m_previous;
    std::vector<Step> m_current;
    // The four quarters of the surface, and the changed part of each as one rectangle: Qt
    // handles a region of a few rectangles at little cost, and a finer one at a cost greater
    // than the copying it saves.
    std::array<QRect, 4> m_quarters;
    std::array<QRect, 4> m_changed;
};
