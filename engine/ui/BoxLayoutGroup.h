#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), `spacing` apart. With
// "control" on an axis the group sizes the children (their preferred size, plus a share of the room left
// when "force expand" is on); without it they keep their own size and only move.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Arrange() override;
    float PreferredSize(int axis) const override;
    void AddLayoutInputs(LayoutInputs& into) const override;
    static void Fields(FieldTable<HorizontalOrVerticalLayoutGroup>& t);

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float ChildSize(const RectTransform& child, int axis) const;
    void ArrangeMain(const std::vector<RectTransform*>& children);
    void ArrangeCross(const std::vector<RectTransform*>& children);

    int mainAxis;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    static void Fields(FieldTable<HorizontalLayoutGroup>& t);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    static void Fields(FieldTable<VerticalLayoutGroup>& t);
};

}  // namespace engine
