#pragma once
// Children in cells of one size, filled row by row (or column by column) from a chosen corner. The
// number of columns comes from the constraint, or from how many cells fit across the rectangle.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    float PreferredSize(int axis) const override;
    void AddLayoutInputs(LayoutInputs& into) const override;
    static void Fields(FieldTable<GridLayoutGroup>& t);

private:
    struct Shape {
        int columns = 1, rows = 1;  // cells in use
        int perLine = 1;            // cells along the start axis before the next line
    };
    Shape ShapeFor(int count) const;
    int FitAcross(int axis) const;  // cells that fit across the rectangle along an axis
};

template <> struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr std::pair<GridLayoutGroup::Corner, const char*> entries[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"}, {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"}, {GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
};
template <> struct EnumNames<GridLayoutGroup::StartAxis> {
    static constexpr std::pair<GridLayoutGroup::StartAxis, const char*> entries[] = {
        {GridLayoutGroup::StartAxis::Horizontal, "Horizontal"}, {GridLayoutGroup::StartAxis::Vertical, "Vertical"}};
};
template <> struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr std::pair<GridLayoutGroup::Constraint, const char*> entries[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
};

}  // namespace engine
