// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/measurement_plot.h"

#include <QPainter>
#include <algorithm>

namespace {

// Room for the numbers and the names of the axes, left of and under the square of the plot.
constexpr int kLeftRoom = 56;
constexpr int kBottomRoom = 48;
constexpr int kTopRoom = 14;
constexpr int kRightRoom = 16;
constexpr int kPointRadius = 4;
constexpr int kGridLines = 10;

QRect plotSquare(const QRect& area) {
    const int side = std::max(
        0, std::min(area.width() - kLeftRoom - kRightRoom, area.height() - kTopRoom - kBottomRoom));
    return {area.left() + kLeftRoom, area.top() + kTopRoom, side, side};
}

QString axisNumber(int tenths, QChar decimalSign) {
    if (tenths == 0)
        return QStringLiteral("0");
    if (tenths == kGridLines)
        return QStringLiteral("1");
    return QStringLiteral("0") + decimalSign + QString::number(tenths);
}

} // namespace

QPointF plotPosition(const QRect& area, QPointF value) {
    const QRect square = plotSquare(area);
    return {square.left() + value.x() * square.width(),
            square.top() + square.height() - value.y() * square.height()};
}

void paintMeasurementPlot(QPainter& painter, const QRect& area, const PlotData& data) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QRect square = plotSquare(area);
    const QFontMetrics metrics = painter.fontMetrics();

    for (int line = 0; line <= kGridLines; ++line) {
        const double at = double(line) / kGridLines;
        const QPointF bottom = plotPosition(area, {at, 0});
        const QPointF left = plotPosition(area, {0, at});
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(bottom, plotPosition(area, {at, 1}));
        painter.drawLine(left, plotPosition(area, {1, at}));
        if (line % 2 != 0)
            continue;
        painter.setPen(Qt::black);
        const QString number = axisNumber(line, data.decimalSign);
        const int width = metrics.horizontalAdvance(number);
        painter.drawText(QPointF(bottom.x() - width / 2.0, square.bottom() + 6 + metrics.ascent()),
                         number);
        painter.drawText(QPointF(square.left() - 6 - width,
                                 left.y() + (metrics.ascent() - metrics.descent()) / 2.0),
                         number);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plotPosition(area, {0, 0}), plotPosition(area, {1, 0}));
    painter.drawLine(plotPosition(area, {0, 0}), plotPosition(area, {0, 1}));

    const QString xName = QStringLiteral("sin β");
    painter.drawText(QPointF(square.center().x() - metrics.horizontalAdvance(xName) / 2.0,
                             square.bottom() + 10 + metrics.height() + metrics.ascent()),
                     xName);
    const QString yName = QStringLiteral("sin α");
    painter.save();
    painter.translate(area.left() + metrics.ascent(), square.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yName) / 2.0, 0), yName);
    painter.restore();

    painter.setClipRect(square);
    if (data.slope && *data.slope > 0) {
        painter.setPen(QPen(kPlotLineColor, 2));
        const double end = std::min(1.0, 1.0 / *data.slope);
        painter.drawLine(plotPosition(area, {0, 0}), plotPosition(area, {end, end * *data.slope}));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlotPointColor);
    for (const QPointF& point : data.points)
        painter.drawEllipse(plotPosition(area, point), kPointRadius, kPointRadius);
    painter.restore();
}

MeasurementPlot::MeasurementPlot(QWidget* parent) : QWidget(parent) {}

void MeasurementPlot::setData(const PlotData& data) {
    m_data = data;
    update();
}

void MeasurementPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintMeasurementPlot(painter, rect(), m_data);
}
