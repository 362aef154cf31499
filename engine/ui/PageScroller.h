#pragma once
// Turns a scroll view into pages: the content's active children, one per page. Let go, the view glides
// to the nearest page, or to the next one in the direction of a quick flick; the current page counts
// from 0. Sits beside the ScrollRect, so it hears the same drags.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

template <class T> class FieldTable;
class RectTransform;
class ScrollRect;

class PageScroller : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    Ref<ScrollRect> scrollRect;        // none: the one on this object
    int startingPage = 0;
    float transitionSpeed = 10;        // share of the remaining way covered per second, roughly
    float flickSpeed = 300;            // content speed (units per second) that turns a release into a flick
    UiEvent<int> onPageChanged;

    int pageCount() const;
    int currentPage() const;           // the page being glided to, else the one nearest the view's centre
    bool isMoving() const { return gliding; }
    void GoToPage(int page);           // glides there
    void JumpToPage(int page);         // at once
    void NextPage() { GoToPage(currentPage() + 1); }
    void PreviousPage() { GoToPage(currentPage() - 1); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Start() override;
    void LateUpdate() override;
    static void Fields(FieldTable<PageScroller>& t);

private:
    ScrollRect* Scroll() const;
    std::vector<RectTransform*> Pages() const;
    // The content position that centres a page in the view.
    Vector2 ContentPositionFor(int page) const;
    int NearestPage() const;
    void ReportPage();

    bool gliding = false;
    bool pageRequested = false;  // a page was asked for before Start: Start leaves it be
    int targetPage = 0;
    int dragStartPage = 0;
    int reportedPage = -1;
};

}  // namespace engine
