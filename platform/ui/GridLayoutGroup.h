#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace tb {

// Children in equal cells, filled row by row (or column by column) from a chosen corner. The
// block of cells sits in the padded rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c, int count = 2);
    int ConstraintCount() const { return constraintCount_; }

    // Columns and rows for `count` children in the current rectangle.
    void GridShape(int count, int& columns, int& rows) const;

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace tb
