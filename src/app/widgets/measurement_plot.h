// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of a task's measurements: sin α against sin β, both from 0 to 1, with a point for each
// measurement and the line through the origin fitted to them, whose slope is n21. It is painted
// by one function, for the window's widget and for the printed record alike.
#pragma once

#include <QChar>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>

class QPainter;

struct PlotData {
    // Each measurement as (sin β, sin α).
    QList<QPointF> points;
    // The slope of the fitted line, once there is one.
    std::optional<double> slope;
    // Of the numbers on the axes.
    QChar decimalSign = u',';
};

// The colours of the points and of the line.
inline constexpr QColor kPlotPointColor(0, 0, 160);
inline constexpr QColor kPlotLineColor(200, 0, 0);

// Where the value (sin β, sin α) lies in a plot painted in `area`.
QPointF plotPosition(const QRect& area, QPointF value);

// Paints the plot in `area` with the painter's font: white, framed by its axes, a grid every 0,1
// with its numbers every 0,2, the axes' names, the line, then the points over it.
void paintMeasurementPlot(QPainter& painter, const QRect& area, const PlotData& data);

class MeasurementPlot : public QWidget {
    Q_OBJECT

public:
    explicit MeasurementPlot(QWidget* parent = nullptr);

    void setData(const PlotData& data);
    const PlotData& data() const { return m_data; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotData m_data;
};
