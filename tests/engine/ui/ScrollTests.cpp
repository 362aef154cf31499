/*
 * Scrolls a row of three pages inside a masked view, by finger and from code, and checks where the
 * content comes to rest. The finger queues its movements, and stepping as many frames as it has
 * pending plays them out; extra frames let springs and glides settle. Content moves left as the
 * view advances, so its x runs from 0 on the first page to -800 on the last. The PageScroller
 * tests add that component to the same ScrollRect, and the final tests check which taps reach the
 * buttons on the pages.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

#include <vector>

using namespace engine;
using velmora_test::UiTest;

namespace {

// A 400x300 view at (100, 100) onto a row of three 400x300 pages.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        auto* view = Add<Image>("View", root(), {100, 100, 400, 300});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        RectTransform& content = Element("Content", *view->GetComponent<RectTransform>(), {0, 0, 0, 300});
        auto* row = content.gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->childForceExpandWidth = false;
        // The content is created with no width and gets it from its pages: 3 * 400 = 1200.
        content.gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) pages.push_back(Add<Image>("Page" + std::to_string(i), content, {0, 0, 400, 300}));
        scroll->content = &content;
        // Runs a frame so that the content has its size before a test reads or scrolls it.
        Step();
    }
    float ContentX() const { return scroll->content->anchoredPosition().x; }
    // A slow drag by `dx` that holds still before letting go, so it carries no speed.
    void SlowDrag(float dx) {
        // Moves for 30 frames and rests for another 30 before the release, so a pager judges by
        // position alone.
        finger->Drag({{300, 250}, {300 + dx, 250}}, 30).Wait(30).Release();
        Step(int(finger->PendingFrames()));
    }

    ScrollRect* scroll = nullptr;
    std::vector<Image*> pages;
};

TEST_F(ScrollTest, TheHorizontalNormalizedPositionRunsFromTheLeftEdgeToTheRight) {
    EXPECT_FLOAT_EQ(scroll->content->size().x, 1200);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // The content overhangs the 400 wide view by 1200 - 400 = 800, and half of that is 400.
    EXPECT_FLOAT_EQ(ContentX(), -400);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(ContentX(), -800);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    scroll->SetHorizontalNormalizedPosition(12.0f / 45);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 12.0f / 45, 1e-5f);
}

TEST_F(ScrollTest, DraggingMovesTheContentAndAnEdgePulledPastSpringsBack) {
    // There is no release here, so the content is read while the finger is still down.
    finger->Drag({{300, 250}, {200, 250}}, 10);
    Step(int(finger->PendingFrames()));
    float moved = ContentX();
    EXPECT_LT(moved, -80);
    EXPECT_GT(moved, -100);  // the first few pixels only decide that this is a drag

    finger->Release();
    Step();
    scroll->SetHorizontalNormalizedPosition(0);
    finger->Drag({{300, 250}, {500, 250}}, 10);  // pulls the first page away from the left edge
    Step(int(finger->PendingFrames()));
    EXPECT_GT(ContentX(), 20);
    EXPECT_LT(ContentX(), 190);  // the rubber band gives less than the finger travelled
    finger->Release();
    // Gives the spring 90 frames to bring the content back to within half a unit of the edge.
    Step(90);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    finger->Drag({{300, 250}, {500, 250}}, 10);
    Step(int(finger->PendingFrames()));
    // The same pull to the right as in the springing test, but clamped content does not follow it
    // at all.
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

// A dialog opens from nothing, its list still empty: while the dialog's scale is 0 there are no bounds to
// keep the content within, so the list stays at its top when its rows come.
TEST_F(ScrollTest, AViewScaledToNothingLeavesTheContentWhereItIs) {
    RectTransform& dialog = Element("Dialog", root(), {0, 0, 800, 600});
    dialog.transform().SetLocalScale({0, 0, 1});
    auto* view = Add<Image>("List", dialog, {100, 100, 400, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* list = view->gameObject()->AddComponent<ScrollRect>();
    list->horizontal = false;
    list->movementType = ScrollRect::MovementType::Clamped;
    RectTransform& rows = Element("Rows", *view->GetComponent<RectTransform>(), {0, 300, 400, 0});
    // A pivot on the upper edge makes the list grow downwards from the top of the view as rows are
    // added.
    rows.SetPivot({0.5f, 1});
    rows.gameObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    rows.gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    list->content = &rows;
    Step();
    // Ten rows of 100 make 1000 against a view of 300, so the list can scroll and its top and
    // bottom are distinct positions.
    for (int i = 0; i < 10; ++i) Add<Image>("Row" + std::to_string(i), rows, {0, 0, 400, 100});
    Step();
    dialog.transform().SetLocalScale({1, 1, 1});
    Step();
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1) << "at the top";
}

struct SnapCase {
    // Finger travel in x, applied to wherever the case before it left the content.
    float drag;
    int page;
};

TEST_F(ScrollTest, ThePageScrollerSnapsToTheNearestPage) {
    auto* pager = scroll->gameObject()->AddComponent<PageScroller>();
    std::vector<int> reported;
    pager->onPageChanged.AddListener([&](int page) { reported.push_back(page); });
    Step();
    EXPECT_EQ(pager->pageCount(), 3);
    EXPECT_EQ(pager->currentPage(), 0);

    // The cases build on each other, and a page turns past half its width, 200. From 0, -150 falls
    // short and -260 reaches page 1. From -400, -300 leads to about -700, nearest page 2 at -800.
    // Then 120 gives about -680, still page 2, and 330 about -470, nearest page 1.
    const SnapCase cases[] = {{-150, 0}, {-260, 1}, {-300, 2}, {120, 2}, {330, 1}};
    for (const SnapCase& c : cases) {
        SlowDrag(c.drag);
        Step(120);
        EXPECT_EQ(pager->currentPage(), c.page) << "drag " << c.drag;
        EXPECT_NEAR(ContentX(), -400.0f * float(c.page), 0.5f) << "drag " << c.drag;
    }
    // The starting page is reported once; the drags of -150 and 120 end on the page they began on
    // and add nothing.
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 1}));
}

TEST_F(ScrollTest, AFlickTurnsOnePageEvenWhenTheNearestIsStillTheSame) {
    auto* pager = scroll->gameObject()->AddComponent<PageScroller>();
    Step();
    // 100 units is less than half a page, so position alone would stay on page 0. Three frames of
    // movement and no pause before the release leave the speed that turns the page.
    finger->Drag({{300, 250}, {200, 250}}, 3).Release();
    Step(int(finger->PendingFrames()) + 120);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_NEAR(ContentX(), -400, 0.5f);
}

TEST_F(ScrollTest, ThePageScrollerJumpsOrGlidesToAPage) {
    auto* pager = scroll->gameObject()->AddComponent<PageScroller>();
    pager->JumpToPage(2);  // before its first frame: the start page does not override it
    Step();
    EXPECT_FLOAT_EQ(ContentX(), -800);
    EXPECT_EQ(pager->currentPage(), 2);

    pager->GoToPage(1);
    Step();
    EXPECT_EQ(pager->currentPage(), 1);  // the page it glides to
    // After one frame the content is still on its way from -800, although currentPage already
    // names the target.
    EXPECT_LT(ContentX(), -400);
    Step(120);
    EXPECT_NEAR(ContentX(), -400, 0.5f);
    // A page number past the end is held to the last page, index 2.
    pager->GoToPage(7);
    Step(120);
    EXPECT_EQ(pager->currentPage(), 2);
}

TEST_F(ScrollTest, ATapOnAPageClicksItButADragScrollsInstead) {
    auto* button = pages[0]->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({300, 250});
    EXPECT_EQ(clicks, 1);
    // Starts on the button and ends inside the same page, so it is the movement that keeps this
    // from being a click.
    finger->Drag({{300, 250}, {150, 250}}, 10).Release();
    Step(int(finger->PendingFrames()));
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(ContentX(), -100);
}

TEST_F(ScrollTest, PagesOutsideTheViewTakeNoHits) {
    auto* button = pages[1]->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The view ends at x = 500 and page 1 begins there, so this point is on the page but outside
    // the mask.
    Tap({550, 250});  // page 1 lies there, but beyond the view's mask
    EXPECT_EQ(clicks, 0);
    // Brings the content to -400, so page 1 fills the view and a tap in the view lands on its
    // button.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Tap({300, 250});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
