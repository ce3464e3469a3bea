#include "redraw_damage.h"

#include <algorithm>

namespace {

// Lengths of the longest common subsequence of every pair of tails of the two sequences.
template <typename T>
std::vector<int> commonTailLengths(const std::vector<T>& a, const std::vector<T>& b) {
    const std::size_t width = b.size() + 1;
    std::vector<int> lengths((a.size() + 1) * width, 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            lengths[i * width + j] =
                a[i] == b[j] ? lengths[(i + 1) * width + j + 1] + 1
                             : std::max(lengths[(i + 1) * width + j], lengths[i * width + j + 1]);
    return lengths;
}

// The pixels of a line of the given width that fall in the area. Every pixel of a wide line
// lies within half the pen's width of the segment between its ends; the margin leaves room for
// the painter's rounding as well. So only the part of the segment within that margin of the area
// counts, which keeps the rays that start on the area's edge from spilling into it.
QRect lineFootprint(QPointF from, QPointF to, int width, const QRect& area) {
    const double margin = width / 2.0 + 2;
    const QRectF reach = QRectF(area).adjusted(-margin, -margin, margin, margin);
    // Clip the segment to the reach, one side at a time (Liang and Barsky).
    const QPointF delta = to - from;
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double direction, double distance) {
        if (direction == 0)
            return distance >= 0;
        const double t = distance / direction;
        if (direction < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!clip(-delta.x(), from.x() - reach.left()) || !clip(delta.x(), reach.right() - from.x()) ||
        !clip(-delta.y(), from.y() - reach.top()) || !clip(delta.y(), reach.bottom() - from.y()))
        return {};
    const QPointF a = from + enter * delta;
    const QPointF b = from + leave * delta;
    const QRectF covered = QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin);
    return covered.toAlignedRect() & area;
}

} // namespace

void RedrawDamage::beginRedraw(QSize surfaceSize) {
    m_current.clear();
    if (surfaceSize == m_size)
        return;
    m_size = surfaceSize;
    // The rays start at the point of incidence in the middle of the surface: with the surface
    // cut there into a left and a right half, and each half into bands, what changed in a cell
    // is mostly a stretch of one ray, which its bounding box fits closely.
    const QRect surface(QPoint(0, 0), surfaceSize);
    const int middle = surface.center().x();
    const int bands = int(m_cells.size()) / 2;
    for (int band = 0; band < bands; ++band) {
        const int top = surface.height() * band / bands;
        const int bottom = surface.height() * (band + 1) / bands - 1;
        m_cells[2 * band] = QRect(QPoint(0, top), QPoint(middle, bottom));
        m_cells[2 * band + 1] = QRect(QPoint(middle + 1, top), QPoint(surface.right(), bottom));
    }
    m_hasPrevious = false;
    m_previous.clear();
}

void RedrawDamage::record(const DrawStep& step) { m_current.push_back(step); }

const std::vector<QRect>& RedrawDamage::finishRedraw() {
    m_changed.assign(1, QRect(QPoint(0, 0), m_size));
    const bool fillsFirst = !m_current.empty() && m_current.front().kind == DrawStep::Kind::Fill;
    if (m_hasPrevious && fillsFirst) {
        m_changedInCell.fill(QRect());
        // Walk both sequences along one longest common subsequence; every step left out of it
        // marks its footprint.
        const std::vector<int> lengths = commonTailLengths(m_previous, m_current);
        const std::size_t width = m_current.size() + 1;
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < m_previous.size() && j < m_current.size()) {
            if (m_previous[i] == m_current[j]) {
                ++i;
                ++j;
            } else if (lengths[(i + 1) * width + j] >= lengths[i * width + j + 1]) {
                markFootprint(m_previous[i++]);
            } else {
                markFootprint(m_current[j++]);
            }
        }
        for (; i < m_previous.size(); ++i)
            markFootprint(m_previous[i]);
        for (; j < m_current.size(); ++j)
            markFootprint(m_current[j]);
        m_changed.clear();
        for (const QRect& changed : m_changedInCell)
            if (!changed.isEmpty())
                m_changed.push_back(changed);
    }
    m_previous.swap(m_current);
    m_current.clear();
    m_hasPrevious = fillsFirst;
    return m_changed;
}

QRect stepFootprint(const DrawStep& step, const QRect& area) {
    switch (step.kind) {
    case DrawStep::Kind::Fill:
        return area;
    case DrawStep::Kind::Picture:
        return step.place & area;
    case DrawStep::Kind::Line:
        break;
    }
    return lineFootprint(step.from, step.to, step.width, area);
}

void RedrawDamage::markFootprint(const DrawStep& step) {
    const QRect reach = stepFootprint(step, QRect(QPoint(0, 0), m_size));
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell)
        if (reach.intersects(m_cells[cell]))
            m_changedInCell[cell] |= stepFootprint(step, m_cells[cell]);
}
