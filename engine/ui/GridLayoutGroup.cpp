/*
 * Places children in equal cells and reports the size such a grid would like to have. Arrange asks
 * ShapeFor how many columns and rows are in use, positions that block by the alignment, then turns
 * each child's index into a cell. ShapeFor relies on FitAcross where no constraint fixes the
 * count. PreferredSize counts lines on its own, because the current rectangle must not limit the
 * size being asked for, except that a flexible height depends on the present width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds up, so 7 items in lines of 3 need 3 lines; a divisor of zero or less returns `a` instead
// of dividing.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

int GridLayoutGroup::FitAcross(int axis) const {
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and spacing
    // 10 gives 330 / 110 = 3. The 0.001 below keeps a rounding error from losing a cell that just
    // fits.
    float room = AxisValue(InnerSize(), axis) + AxisValue(spacing, axis);
    float step = AxisValue(cellSize, axis) + AxisValue(spacing, axis);
    return step > 0 ? std::max(1, int(std::floor((room + 0.001f) / step))) : 1;
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count) const {
    int across = FitAcross(0), down = FitAcross(1);
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) across = fixed, down = CeilDiv(count, fixed);
    if (constraint == Constraint::FixedRowCount) down = fixed, across = CeilDiv(count, fixed);

    Shape shape;
    if (startAxis == StartAxis::Horizontal) {
        shape.perLine = across;
        // perLine stays unclamped while the used columns shrink to the number of children: 2
        // children where 5 fit use 2 columns, so alignment works on the cells really filled.
        shape.columns = std::clamp(across, 1, std::max(1, count));
        shape.rows = std::clamp(down, 1, std::max(1, CeilDiv(count, shape.perLine)));
    } else {
        shape.perLine = down;
        shape.rows = std::clamp(down, 1, std::max(1, count));
        shape.columns = std::clamp(across, 1, std::max(1, CeilDiv(count, shape.perLine)));
    }
    return shape;
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    Shape shape = ShapeFor(int(children.size()));
    Vector2 used{float(shape.columns) * cellSize.x + float(shape.columns - 1) * spacing.x,
                 float(shape.rows) * cellSize.y + float(shape.rows - 1) * spacing.y};
    Vector2 inner = InnerSize();
    Vector2 start{PaddingStart(0) + (inner.x - used.x) * AlignmentOnAxis(0),
                  PaddingStart(1) + (inner.y - used.y) * AlignmentOnAxis(1)};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (size_t i = 0; i < children.size(); ++i) {
        int index = int(i);
        bool rowFirst = startAxis == StartAxis::Horizontal;
        // With 3 per line, filled row first, index 3 is column 0 of row 1; starting from the right
        // in 3 columns mirrors it to column 2.
        int column = rowFirst ? index % shape.perLine : index / shape.perLine;
        int row = rowFirst ? index / shape.perLine : index % shape.perLine;
        if (fromRight) column = shape.columns - 1 - column;
        if (fromBottom) row = shape.rows - 1 - row;
        PlaceAlong(*children[i], 0, start.x + float(column) * (cellSize.x + spacing.x), cellSize.x);
        PlaceAlong(*children[i], 1, start.y + float(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

// Flexible width aims at a square: 10 children give 4 columns. Flexible height then uses the
// columns that fit now: if 3 fit, 10 children need 4 rows, and cells of 100 with spacing 10 make
// 430 plus padding.
float GridLayoutGroup::PreferredSize(int axis) const {
    int count = int(LayoutChildren().size());
    int lines;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) lines = std::max(1, constraintCount);
        else if (constraint == Constraint::FixedRowCount) lines = CeilDiv(count, std::max(1, constraintCount));
        else lines = std::max(1, int(std::ceil(std::sqrt(float(count)))));
    } else {
        if (constraint == Constraint::FixedRowCount) lines = std::max(1, constraintCount);
        else if (constraint == Constraint::FixedColumnCount) lines = CeilDiv(count, std::max(1, constraintCount));
        else lines = CeilDiv(count, FitAcross(0));
    }
    lines = std::max(1, lines);
    return float(lines) * AxisValue(cellSize, axis) + float(lines - 1) * AxisValue(spacing, axis) + PaddingTotal(axis);
}

// Covers all the settings of this class that Arrange and PreferredSize read; a new one that
// affects them belongs here too.
void GridLayoutGroup::AddLayoutInputs(LayoutInputs& into) const {
    LayoutGroup::AddLayoutInputs(into);
    into.Add(cellSize), into.Add(spacing), into.Add(int(startCorner)), into.Add(int(startAxis));
    into.Add(int(constraint)), into.Add(constraintCount);
}

void GridLayoutGroup::Fields(FieldTable<GridLayoutGroup>& t) {
    using G = GridLayoutGroup;
    t.Inherit<LayoutGroup>()
        .Add("cellSize", &G::cellSize)
        .Add("spacing", &G::spacing)
        .Add("startCorner", &G::startCorner)
        .Add("startAxis", &G::startAxis)
        .Add("constraint", &G::constraint)
        .Add("constraintCount", &G::constraintCount);
}

}  // namespace engine
