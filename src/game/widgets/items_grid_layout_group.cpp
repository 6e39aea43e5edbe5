/*
 * Lays the children out in a single vertical pass: Counts gives the columns and rows, the group
 * resizes itself under a fixed column count, and each child is placed from its index. Full lines
 * share one start offset while the last line gets its own, computed from the number of children it
 * really holds.
 */
#include "game/widgets/items_grid_layout_group.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

using engine::RectTransform;
using engine::Vec2;

void ItemsGridLayoutGroup::Counts(int n, Vec2 size, int& columns, int& rows) const {
    const auto ceilDiv = [](int a, int b) {
        return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b)));
    };
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        // Rounds up, so 7 children in 3 columns need 3 rows. Having no children still counts as
        // one row.
        rows = n <= columns ? 1 : ceilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = n <= rows ? 1 : ceilDiv(n, rows);
    } else {
        const auto fit = [](float available, float cell, float gap) {
            // Avoids dividing by zero or a negative step; the count is then unlimited and is cut
            // down to the child count later.
            if (cell + gap <= 0) return INT_MAX;
            // One gap is added because a line of cells has one gap fewer than cells: 320 available
            // with cells of 100 and gaps of 10 gives floor(330.001 / 110) = 3. The small extra
            // absorbs float rounding.
            return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
        };
        columns = fit(size.x - padding.left - padding.right, cellSize.x, spacing.x);
        rows = fit(size.y - padding.top - padding.bottom, cellSize.y, spacing.y);
    }
}

void ItemsGridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(Children().size());
    RectTransform& group = GroupRect();
    int cx = 1, cy = 1;
    Counts(n, group.Size(), cx, cy);
    // The width follows the columns in use: 2 children under a count of 4 make the group two cells
    // wide.
    if (constraint == Constraint::FixedColumnCount) {
        // Every cell is charged one spacing, the last one included.
        group.SetSizeDelta(
            {padding.left + padding.right + (cellSize.x + spacing.x) * static_cast<float>(std::min(n, cx)),
             padding.top + padding.bottom + (cellSize.y + spacing.y) * static_cast<float>(cy)});
    }
    if (n == 0) return;

    const auto ceilDiv = [](int a, int b) {
        return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b)));
    };
    const bool horizontal = startAxis == Axis::Horizontal;
    int perLine = 0, ax = 0, ay = 0;
    if (horizontal) {
        perLine = cx;
        // The return on zero children above keeps the clamp valid, since its upper bound must not
        // fall below 1.
        ax = std::clamp(cx, 1, n);
        ay = cy < 1 ? 1 : std::min(cy, ceilDiv(n, cx));
    } else {
        perLine = cy;
        ay = std::clamp(cy, 1, n);
        ax = cx < 1 ? 1 : std::min(cx, ceilDiv(n, cy));
    }
    perLine = std::max(1, perLine);
    const auto offsets = [&](int columns, int rows) {
        const Vec2 needed(static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
        return Vec2(StartOffset(0, needed.x), StartOffset(1, needed.y));
    };
    const Vec2 full = offsets(ax, ay);
    const int remainder = n % perLine;
    // With 7 children and 3 per line the remainder is 1, so children 0 to 5 use the full offset
    // and child 6 the last one. With 6 children the last line is full and counts 3.
    const int lastCount = remainder == 0 ? perLine : remainder;
    const Vec2 last = horizontal ? offsets(lastCount, ay) : offsets(ax, lastCount);

    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        if (corner == 1 || corner == 3) column = ax - 1 - column;
        if (corner == 2 || corner == 3) row = ay - 1 - row;
        const Vec2 start = i < n - lastCount ? full : last;
        RectTransform& child = *Children()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}
