// SPDX-License-Identifier: GPL-3.0-or-later
// A white rectangle with a thin light-blue border: the bed of a slider and the worksheet frame.
#pragma once

#include <QWidget>

class ShapeRect : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
