// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to a small or strongly scaled screen. The lab is laid out in fixed logical
// pixels; where the framed window is larger than the screen's available area (panels and
// taskbars excluded), the whole application is scaled down by one factor, through Qt's own
// display scale, so that every place, size, font and picture shrinks alike while the window's
// coordinates, and with them the diagram and the sliders, stay what they are.
//
// Qt draws nothing smaller than one device pixel per logical pixel (its painter takes a display
// scale below 1 as 1, so texts and pictures would overflow their shrunken widgets): the scale
// goes down to 1 at the least. A window that is larger than the screen even then keeps that
// size and scrolls inside a frame that fits.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <memory>

// The factor, at most 1, by which the display scale is multiplied so that the window fits:
// `available` and `frame` in device pixels (a desktop's frame does not grow with the program's
// scale), `window` in logical pixels at `devicePixelRatio`. Never below the factor that makes the
// scale 1; 1 where the window fits, or where the scale is 1 or less already.
double fittingFactor(QSize available, QMargins frame, QSize window, double devicePixelRatio);

// Where the framed window's top-left corner goes: centred in the available area, but never with
// its top or left edge, and so its title bar, outside it.
QPoint framedWindowPosition(QSize framed, const QRect& available);

// For a window made but not shown: when it does not fit its screen, multiplies QT_SCALE_FACTOR
// by the fitting factor and returns true; the application must then be made anew, since Qt
// reads its scale when the application object is made.
bool scaleApplicationToFit(QWidget& window);

// Puts QT_SCALE_FACTOR back as the user had it, once the application object has read the lab's:
// programs the lab starts, such as a calculator, keep the user's scale.
void restoreUserScaleFactor();

// A window's frame that scrolls it: as large as the available area allows, with the window's
// title and icon, at the area's top-left corner. Gives the window back when it is destroyed.
class ScrollingFrame : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingFrame(QWidget& window);
    ~ScrollingFrame() override;

protected:
    bool event(QEvent* event) override;

private:
    void fitToScreen();

    bool m_fittedWithFrame = false;
};

// Shows the window; where it is larger than its screen's available area, inside a scrolling
// frame, which is returned and lives as long as the window is shown.
std::unique_ptr<ScrollingFrame> showFitted(QWidget& window);
