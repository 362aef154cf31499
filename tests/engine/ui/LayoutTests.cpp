/*
 * Checks where the layout groups and the size fitter put their children. Panel builds a parent at
 * the origin with 50x50 children and adds the group under test; a test then sets the group's
 * fields, runs the layout pass directly through Layout and compares bounds. With the panel at the
 * origin, world bounds read as positions inside it, and y grows upwards, so the first row or
 * column entry has the highest y. The parameterised suite at the end covers passes that follow a
 * skipped one.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTest.h"

#include <vector>

using namespace engine;
using velmora_test::UiTest;

namespace {

class LayoutTest : public UiTest {
protected:
    // A 400x100 (or given) panel at (0, 0) with `count` children of 50x50.
    template <class Group> Group* Panel(int count, Vector2 size = {400, 100}) {
        RectTransform& panel = Element("Panel", root(), {0, 0, size.x, size.y});
        for (int i = 0; i < count; ++i) children.push_back(&Element("Child" + std::to_string(i), panel, {0, 0, 50, 50}));
        return panel.gameObject()->AddComponent<Group>();
    }
    void Layout() { UiModule::Get().UpdateLayout(); }
    Rect At(int i) const { return children[size_t(i)]->WorldBounds(); }

    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, ARowPlacesChildrenFromTheLeftWithSpacingAndPadding) {
    auto* row = Panel<HorizontalLayoutGroup>(3);
    row->spacing = 10;
    // The order is left, right, top, bottom: 5 on the left starts the row at x 5, and 5 at the top
    // gives y = 100 - 5 - 50 = 45.
    row->padding = {5, 0, 5, 0};
    row->childForceExpandWidth = false;
    Layout();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), (Rect{5 + 60.0f * float(i), 45, 50, 50})) << i;
}

TEST_F(LayoutTest, ARowAlignsItsChildrenAsABlock) {
    auto* row = Panel<HorizontalLayoutGroup>(2);
    // The two children form a block 100 wide, so it starts at 400 - 100 = 300 and keeps its order
    // from left to right.
    row->childAlignment = TextAnchor::LowerRight;
    row->childForceExpandWidth = false;
    Layout();
    EXPECT_EQ(At(0), (Rect{300, 0, 50, 50}));
    EXPECT_EQ(At(1), (Rect{350, 0, 50, 50}));
}

TEST_F(LayoutTest, ARowThatControlsSizesSharesTheWidthAndFillsTheHeight) {
    auto* row = Panel<HorizontalLayoutGroup>(4);
    // Three gaps of 20 leave 340 of the 400, so each child is 85 wide and starts 85 + 20 = 105
    // after the one before. Unlike the other rows here, this one leaves childForceExpandWidth as
    // it comes.
    row->spacing = 20;
    row->childControlWidth = row->childControlHeight = true;
    Layout();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(i), (Rect{float(i) * 105, 0, 85, 100})) << i;
}

TEST_F(LayoutTest, AColumnRunsFromTheTop) {
    auto* column = Panel<VerticalLayoutGroup>(3, {100, 400});
    column->spacing = 5;
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperCenter;
    Layout();
    // The first child's lower edge is at 400 - 50 = 350 and each next one is 50 + 5 lower;
    // centring gives x = (100 - 50) / 2 = 25.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), (Rect{25, 350 - 55.0f * float(i), 50, 50})) << i;
}

TEST_F(LayoutTest, AGridFillsRowsOfAsManyCellsAsFit) {
    auto* grid = Panel<GridLayoutGroup>(5, {330, 400});
    grid->cellSize = {100, 80};
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 330; a fourth would need 430, so it wraps to
    // y = 400 - 80 - 20 - 80 = 220.
    grid->spacing = {10, 20};
    Layout();
    const Rect expected[] = {{0, 320, 100, 80}, {110, 320, 100, 80}, {220, 320, 100, 80},
                             {0, 220, 100, 80}, {110, 220, 100, 80}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(i), expected[i]) << i;
    // Argument 1 selects the vertical axis: two rows and the gap between them.
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 2 * 80 + 20);
}

TEST_F(LayoutTest, AGridWithFixedColumnsFromTheLowerRightCorner) {
    auto* grid = Panel<GridLayoutGroup>(3, {400, 400});
    grid->cellSize = {100, 100};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Four cells would fit across 400, but the constraint holds the grid to two columns, so three
    // children make two rows.
    grid->constraintCount = 2;
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    Layout();
    // Two columns, two rows: the block sits at the top left; the first cell is its lower right one.
    EXPECT_EQ(At(0), (Rect{100, 200, 100, 100}));
    EXPECT_EQ(At(1), (Rect{0, 200, 100, 100}));
    // Filling runs left and then up, so the third child opens the upper row at its right end.
    EXPECT_EQ(At(2), (Rect{100, 300, 100, 100}));
}

TEST_F(LayoutTest, AFitterSizesScrollContentToItsPages) {
    auto* row = Panel<HorizontalLayoutGroup>(3);
    row->spacing = 10;
    row->padding = {20, 20, 0, 0};
    row->childForceExpandWidth = false;
    auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
    // The fitter replaces the panel's own width of 400 with what the row needs; the height stays
    // 100.
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->size().x, 20 + 3 * 50 + 2 * 10 + 20);
    EXPECT_EQ(At(2), (Rect{20 + 120, 50, 50, 50}));

    children[1]->gameObject()->SetActive(false);  // inactive children leave the layout
    Layout();
    EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->size().x, 20 + 2 * 50 + 10 + 20);
    // The last child moves into the gap: one child and one spacing after the left padding, 20 + 50
    // + 10 = 80.
    EXPECT_EQ(At(2), (Rect{20 + 60, 50, 50, 50}));
}

// An unchanged tree is not laid out again; each change below, made after such a skipped pass, must still
// reach the layout (settings are plain fields: nothing tells the pass they changed).
using Children = std::vector<RectTransform*>;
struct LaterChange {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // row and children as arguments.
    void (*change)(HorizontalLayoutGroup& row, Children& children);
    Rect second;  // where the second child ends up
};

class LayoutAfterASkippedPass : public LayoutTest, public ::testing::WithParamInterface<LaterChange> {};

TEST_P(LayoutAfterASkippedPass, PicksUpTheChange) {
    auto* row = Panel<HorizontalLayoutGroup>(3);
    row->childForceExpandWidth = false;
    // Added before the first pass so that the ChildIgnoresTheLayout case later changes a field
    // only, without also adding a component.
    children[0]->gameObject()->AddComponent<LayoutElement>();  // states nothing yet
    Layout();
    Layout();  // nothing changed: skipped
    EXPECT_EQ(At(1), (Rect{50, 50, 50, 50}));
    GetParam().change(*row, children);
    Layout();
    EXPECT_EQ(At(1), GetParam().second);
}

// The second child starts at x 50, right after the first. Spacing 10 moves it to 60, left padding
// 7 to 57, and a first child widened to 70 moves it to 70. When the first child is inactive,
// ignored or moved behind it, the second one leads the row at 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutAfterASkippedPass,
    ::testing::Values(
        LaterChange{"GroupSpacing", [](HorizontalLayoutGroup& r, Children&) { r.spacing = 10; }, {60, 50, 50, 50}},
        LaterChange{"GroupPadding", [](HorizontalLayoutGroup& r, Children&) { r.padding.left = 7; }, {57, 50, 50, 50}},
        LaterChange{"ChildLeavesTheLayout", [](HorizontalLayoutGroup&, Children& c) { c[0]->gameObject()->SetActive(false); },
                    {0, 50, 50, 50}},
        LaterChange{"ChildIgnoresTheLayout",
                    [](HorizontalLayoutGroup&, Children& c) { c[0]->GetComponent<LayoutElement>()->ignoreLayout = true; },
                    {0, 50, 50, 50}},
        LaterChange{"ChildResized", [](HorizontalLayoutGroup&, Children& c) { c[0]->SetSizeDelta({70, 50}); }, {70, 50, 50, 50}},
        LaterChange{"ChildMovesAlongTheOrder", [](HorizontalLayoutGroup&, Children& c) { c[1]->transform().SetAsFirstSibling(); },
                    {0, 50, 50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
