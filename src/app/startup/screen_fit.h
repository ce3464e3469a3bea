// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to a small or strongly scaled screen. The lab is laid out in fixed logical
// pixels; where the framed window is larger than the screen's available area (panels and
// taskbars excluded), the whole application is scaled down by one factor, through Qt's own
// display scale, so that every place, size, font and picture shrinks alike while the window's
// coordinates, and with them the diagram and the sliders, stay what they are.
//
// Qt's display scale goes down to one device pixel per logical pixel, no further (its painter
// takes a scale below 1 as 1, so texts and pictures would overflow their shrunken widgets). A
// window larger than the screen even then is shown smaller through a view that scales its
// drawing, down to a least factor below which it scrolls instead.
#pragma once

#include <QAccessible>
#include <QMargins>
#include <QScrollArea>
#include <QSize>
#include <memory>

class QGraphicsProxyWidget;
class QGraphicsView;

// The factor, at most 1, by which the display scale is multiplied so that the window fits:
// `available` and `frame` in device pixels (a desktop's frame does not grow with the program's
// scale), `window` in logical pixels at `devicePixelRatio`. Never below the factor that makes the
// scale 1; 1 where the window fits, or where the scale is 1 or less already.
double fittingFactor(QSize available, QMargins frame, QSize window, double devicePixelRatio);

// For a window made but not shown: when it does not fit its screen, multiplies QT_SCALE_FACTOR
// by the fitting factor and returns true; the application must then be made anew, since Qt
// reads its scale when the application object is made.
bool scaleApplicationToFit(QWidget& window);

// Puts QT_SCALE_FACTOR back as the user had it, once the application object has read the lab's:
// programs the lab starts, such as a calculator, keep the user's scale.
void restoreUserScaleFactor();

// The factor, at most 1, by which a window of `window` logical pixels is drawn smaller to fit in
// `room`; never below kLeastShrinkingFactor, where the smallest texts are still legible.
constexpr double kLeastShrinkingFactor = 0.6;
double shrinkingFactor(QSize room, QSize window);

// A frame for a window larger than the screen's available area, with the window's title and
// icon, centred in that area, that closes when the window closes and gives the window back when
// it goes. It shows the window drawn smaller by the shrinking factor, the window keeping its own
// coordinates and sizes, and scrolls where even the least factor leaves it too large. While an
// assistive technology such as a screen reader is active, it shows the window itself, at its
// full size, and scrolls: the window drawn smaller is a picture whose controls no screen reader
// can reach.
class FittingFrame : public QScrollArea, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit FittingFrame(QWidget& window);
    ~FittingFrame() override;

    // How much smaller the window is shown: 1 where it is shown itself.
    double factor() const;

    void accessibilityActiveChanged(bool active) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showShrunk();
    void showWhole();
    void fitToScreen();

    QWidget& m_window;
    QGraphicsView* m_view = nullptr;
    QGraphicsProxyWidget* m_proxy = nullptr;
    bool m_fittedWithFrame = false;
};

// Shows the window; where it is larger than its screen's available area, inside a fitting frame,
// which is returned and lives as long as the window is shown.
std::unique_ptr<FittingFrame> showFitted(QWidget& window);
