/*
 * Moves a scroll view's content so that one of its active children is centred, either at once or
 * by gliding over several frames. GoToPage only sets a target; LateUpdate does the moving and
 * waits while a drag is on. Drags cancel a glide, and their release picks a new target. The page
 * is not stored but worked out from the content's position, except during a glide, when the target
 * counts; ReportPage turns changes in it into events.
 */
#include "engine/ui/PageScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollRect* PageScroller::Scroll() const {
    if (ScrollRect* s = scrollRect.Get()) return s;
    return GetComponent<ScrollRect>();
}

// Built afresh on each call, so page numbers shift when a child is switched on, off or moved among
// its siblings.
std::vector<RectTransform*> PageScroller::Pages() const {
    std::vector<RectTransform*> pages;
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return pages;
    const Transform& t = content->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject* child = t.GetChild(i)->gameObject();
        if (auto* rt = child->GetComponent<RectTransform>(); rt && child->activeSelf()) pages.push_back(rt);
    }
    return pages;
}

int PageScroller::pageCount() const { return int(Pages().size()); }

// Needs a scroll view with content, which callers check first. A page centred 300 units right of
// the view's centre moves the content by -300. With no pages the present position comes back.
Vector2 PageScroller::ContentPositionFor(int page) const {
    ScrollRect* scroll = Scroll();
    std::vector<RectTransform*> pages = Pages();
    RectTransform* content = scroll->content.Get();
    if (pages.empty()) return content->anchoredPosition();
    RectTransform& view = scroll->viewRect();
    const RectTransform& target = *pages[size_t(std::clamp(page, 0, int(pages.size()) - 1))];
    Rect pageRect = target.rect();
    Vector2 pageCentre = view.ScreenToLocal(target.transform().TransformPoint(pageRect.center()));
    Vector2 position = content->anchoredPosition() + (view.rect().center() - pageCentre);
    // Only the axes the view scrolls on move.
    if (!scroll->horizontal) position.x = content->anchoredPosition().x;
    if (!scroll->vertical) position.y = content->anchoredPosition().y;
    return position;
}

int PageScroller::NearestPage() const {
    ScrollRect* scroll = Scroll();
    int count = pageCount();
    if (!scroll || !scroll->content || count == 0) return 0;
    Vector2 here = scroll->content->anchoredPosition();
    int best = 0;
    // Below 0 means no page measured yet. The strict comparison gives a tie to the lower page.
    float bestDistance = -1;
    for (int page = 0; page < count; ++page) {
        Vector2 d = ContentPositionFor(page) - here;
        float distance = (scroll->horizontal ? d.x * d.x : 0) + (scroll->vertical ? d.y * d.y : 0);
        if (bestDistance < 0 || distance < bestDistance) best = page, bestDistance = distance;
    }
    return best;
}

int PageScroller::currentPage() const { return gliding ? targetPage : NearestPage(); }

void PageScroller::GoToPage(int page) {
    int count = pageCount();
    if (count == 0) return;
    targetPage = std::clamp(page, 0, count - 1);
    gliding = true;
    // Keeps Start from jumping to startingPage over a page already asked for.
    pageRequested = true;
}

void PageScroller::JumpToPage(int page) {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content || pageCount() == 0) return;
    // Pages placed by a layout group this frame are only where they belong after a layout pass.
    if (auto* own = scroll->GetComponent<RectTransform>()) LayoutTree(*own);
    targetPage = std::clamp(page, 0, pageCount() - 1);
    scroll->StopMovement();
    scroll->SetContentPosition(ContentPositionFor(targetPage));
    // Cleared before ReportPage, so the page reported is the one nearest after the jump, not a
    // former target.
    gliding = false;
    pageRequested = true;
    ReportPage();
}

void PageScroller::OnBeginDrag(PointerEventData&) {
    // Remembered because the nearest page may change during the drag, and a flick counts from
    // where the drag began.
    dragStartPage = NearestPage();
    gliding = false;
}

void PageScroller::OnEndDrag(PointerEventData&) {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    Vector2 v = scroll->velocity();
    // Content moving left (or up) brings the following page into view.
    float speed = scroll->horizontal ? -v.x : v.y;
    int page = NearestPage();
    // A flick turns one page however fast it is. From page 2, a horizontal velocity of -400 gives
    // speed 400, above the default 300, so page 3. GoToPage clamps a step past either end.
    if (std::fabs(speed) >= flickSpeed) page = dragStartPage + (speed > 0 ? 1 : -1);
    GoToPage(page);
}

void PageScroller::Start() {
    if (!pageRequested) JumpToPage(startingPage);
    // reportedPage starts at -1, so the first report always reaches the listeners; after a jump
    // above it has already gone out and this call does nothing.
    ReportPage();
}

void PageScroller::LateUpdate() {
    ScrollRect* scroll = Scroll();
    if (gliding && scroll && scroll->content && !scroll->isDragging()) {
        // Stops the view's own coasting, which would otherwise pull against the glide.
        scroll->StopMovement();
        Vector2 here = scroll->content->anchoredPosition(), there = ContentPositionFor(targetPage);
        // The exponential makes the pace independent of frame rate: two short frames cover the
        // same share as one long one. At speed 10 a frame of 0.1 s covers 1 - e^-1, about 63% of
        // the way left.
        float step = 1 - std::exp(-transitionSpeed * Time::unscaledDeltaTime());
        // Shrinking steps would never quite arrive, so the last half unit is taken whole; that
        // makes the equality test below succeed and ends the glide.
        Vector2 next = (there - here).Magnitude() < 0.5f ? there : here + (there - here) * step;
        scroll->SetContentPosition(next);
        if (next == there) gliding = false;
    }
    ReportPage();
}

void PageScroller::ReportPage() {
    int page = currentPage();
    if (page == reportedPage) return;
    // Stored before the event, so a listener that calls JumpToPage is compared with the page now
    // being reported.
    reportedPage = page;
    onPageChanged.Invoke(page);
}

void PageScroller::Fields(FieldTable<PageScroller>& t) {
    t.Add("scrollRect", &PageScroller::scrollRect)
        .Add("startingPage", &PageScroller::startingPage)
        .Add("transitionSpeed", &PageScroller::transitionSpeed)
        .Add("flickSpeed", &PageScroller::flickSpeed);
}

}  // namespace engine
