// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a table whose texts are labels laid over it: a thin frame around each cell, the
// head's row on the button face. It shows as many rows below the head as it is given.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

class TableGrid : public QWidget {
    Q_OBJECT

public:
    explicit TableGrid(QWidget* parent = nullptr);

    // The widths of the columns but the last, which takes the rest of the width, the height of a
    // row, and the colour of the head's row.
    void setColumns(const QList<int>& widths, int rowHeight, const QColor& headColor);
    // The rows below the head.
    void setRows(int rows);
    int rows() const { return m_rows; }

    // The inside of a cell, within its frame lines; row 0 is the head.
    QRect cellRect(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_widths;
    int m_rowHeight = 26;
    QColor m_headColor;
    int m_rows = 0;
};
