// The surface the ray diagram is drawn on: an image that keeps what was drawn until the next
// redraw. It gets an image of the widget's own size on first use, also while still hidden.
// Only what a redraw changed is painted on the screen again.
#pragma once

#include "redraw_damage.h"

#include <QImage>
#include <QWidget>

class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    QImage& image();
    // The record of the redraws on the image, which its canvas keeps.
    RedrawDamage& redrawDamage() { return m_damage; }
    // Shows the redraw just finished on the image, stopped by an error or not.
    void showRedraw();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    RedrawDamage m_damage;
};
