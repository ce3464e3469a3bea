// The surface the ray diagram is drawn on: an image that keeps what was drawn until the next
// redraw. It gets an image of the widget's own size on first use, also while still hidden.
#pragma once

#include <QImage>
#include <QWidget>

class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    QImage& image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
