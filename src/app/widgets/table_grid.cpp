// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/table_grid.h"

#include <QPainter>

TableGrid::TableGrid(QWidget* parent) : QWidget(parent) {}

void TableGrid::setColumns(const QList<int>& widths, int rowHeight, const QColor& headColor) {
    m_widths = widths;
    m_rowHeight = rowHeight;
    m_headColor = headColor;
    update();
}

void TableGrid::setRows(int rows) {
    m_rows = rows;
    update();
}

// Neighbouring cells share the line between them.
QRect TableGrid::cellRect(int row, int column) const {
    int left = 0;
    for (int before = 0; before < column && before < m_widths.size(); ++before)
        left += m_widths[before];
    const int right = column < m_widths.size() ? left + m_widths[column] : width() - 1;
    const int top = row * m_rowHeight;
    return QRect(QPoint(left + 1, top + 1), QPoint(right - 1, top + m_rowHeight - 1));
}

void TableGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int columns = int(m_widths.size()) + 1;
    QRect head = cellRect(0, 0);
    head.setRight(cellRect(0, columns - 1).right());
    painter.fillRect(head, m_headColor);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int row = 0; row <= m_rows; ++row)
        for (int column = 0; column < columns; ++column)
            painter.drawRect(cellRect(row, column).adjusted(-1, -1, 0, 0));
}
