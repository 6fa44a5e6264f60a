/*
 * Arranges layout children in a grid of equal cells. GridShape turns a child count into columns
 * and rows, and both PreferredSize and ApplyLayout go through it, so the measured and the placed
 * grid agree. ApplyLayout aligns the whole block first, then maps each child's index to a cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace tb {

void GridLayoutGroup::SetConstraint(Constraint c, int count) {
    constraint_ = c;
    // GridShape divides by this count, so it must be at least 1.
    constraintCount_ = std::max(1, count);
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    // An empty grid is measured as one cell, which also keeps the clamp range below valid.
    count = std::max(count, 1);
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = (count + rows - 1) / rows;
    } else {
        const RectTransform* self = Rect();
        const float inner = self ? self->Rect().width - padding_.left - padding_.right : cellSize_.x;
        const float step = cellSize_.x + spacing_.x;
        // Columns need one gap fewer than cells, so one spacing is added before dividing: an inner
        // width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small epsilon
        // keeps rounding from losing a column that fits exactly.
        columns = step > 0 ? static_cast<int>(std::floor((inner + spacing_.x + 1e-3f) / step)) : count;
        columns = std::clamp(columns, 1, count);
        rows = (count + columns - 1) / columns;
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int cols = 1, rows = 1;
    GridShape(static_cast<int>(LayoutChildren().size()), cols, rows);
    if (axis == 0) return padding_.left + padding_.right + cols * cellSize_.x + (cols - 1) * spacing_.x;
    return padding_.top + padding_.bottom + rows * cellSize_.y + (rows - 1) * spacing_.y;
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = Rect();
    if (!self) return;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    int cols = 1, rows = 1;
    GridShape(n, cols, rows);
    const tb::Rect r = self->Rect();
    const float blockW = cols * cellSize_.x + (cols - 1) * spacing_.x;
    const float blockH = rows * cellSize_.y + (rows - 1) * spacing_.y;
    const float innerW = r.width - padding_.left - padding_.right;
    const float innerH = r.height - padding_.top - padding_.bottom;
    const float startX = padding_.left + (innerW - blockW) * AnchorX(childAlignment_);
    // Offsets run down from the top while AnchorY grows upwards, hence the flip.
    const float startY = padding_.top + (innerH - blockH) * (1.0f - AnchorY(childAlignment_));
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col = 0, row = 0;
        if (startAxis_ == Axis::Horizontal) {
            col = i % cols;
            row = i / cols;
        } else {
            row = i % rows;
            col = i / rows;
        }
        // Mirroring the finished cell keeps the fill order: with 3 columns, column 0 becomes 2.
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        PlaceChild(*children[static_cast<size_t>(i)], 0, startX + col * (cellSize_.x + spacing_.x),
                   cellSize_.x);
        PlaceChild(*children[static_cast<size_t>(i)], 1, startY + row * (cellSize_.y + spacing_.y),
                   cellSize_.y);
    }
}

}  // namespace tb
