/*
 * Keeps one PointerEventData per pointer id and turns its samples into handler calls. Process runs
 * the samples through ProcessSample, then closes the pointers that have no sample this frame.
 * ProcessSample finds the topmost object under the pointer and passes it to Press, Release and
 * EnterExit, while Drag works from the target chosen at the press. The press fields set in Press
 * live until Release clears them, and Drag may clear some earlier to take the press over.
 * Selection is shared by all pointers and is dropped when a press lands elsewhere.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"

#include <algorithm>

namespace engine {

using namespace ExecuteEvents;

namespace {
GameObject* ParentObject(GameObject* object) {
    Transform* parent = object ? object->transform().parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}
bool IsAncestorOrSelf(GameObject* ancestor, GameObject* object) {
    for (GameObject* at = object; at; at = ParentObject(at))
        if (at == ancestor) return true;
    return false;
}
}  // namespace

EventSystem& EventSystem::Current() { return UiModule::Get().events(); }

// Walks the draw order backwards, so the first hit is the topmost. The flag and clip tests come
// before the hit test, which has to invert a matrix. An object with several graphics under the
// point is listed once for each.
std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<GameObject*> hits;
    std::vector<DrawEntry> order = CollectDrawOrder(module.RootCanvases());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        if (it->graphic->HitTest(screenPoint, it->placement.toWorld)) hits.push_back(it->graphic->gameObject());
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    std::vector<GameObject*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data && data->pointerEnter;
}

bool EventSystem::IsAnyPointerOverGameObject() const {
    return std::any_of(pointers.begin(), pointers.end(), [](const auto& p) { return bool(p.second.pointerEnter); });
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected.Get();
    if (previous == object) return;
    // Stored before the handlers run, so one that asks for the selection already sees the new
    // object, and setting the same object again from a handler returns at the check above.
    selected = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process(std::span<const PointerSample> samples) {
    for (const PointerSample& sample : samples) ProcessSample(sample);
    // Pointers that vanished without a release (a lost touch) are lifted where they were last seen.
    for (auto it = pointers.begin(); it != pointers.end();) {
        bool present = std::any_of(samples.begin(), samples.end(), [&](const auto& s) { return s.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        PointerEventData& data = it->second;
        // The release comes before the exit, so the pressed object gets its pointer up, and a
        // click if still over it, while pointerEnter is still set.
        if (data.pressed) Release(data, RaycastTop(data.position));
        EnterExit(data, nullptr);
        it = pointers.erase(it);
    }
}

void EventSystem::ProcessSample(const PointerSample& sample) {
    auto [it, isNew] = pointers.try_emplace(sample.id);
    PointerEventData& data = it->second;
    data.pointerId = sample.id;
    // A new pointer has no earlier position, and a press starts a fresh gesture, so both begin
    // with zero delta; otherwise a finger landing at (300, 200) would report a jump from the
    // origin.
    data.delta = isNew || sample.pressed ? Vector2{} : sample.position - data.position;
    data.position = sample.position;
    GameObject* over = RaycastTop(sample.position);

    if (sample.pressed) {
        EnterExit(data, over);
        Press(data, over);
    }
    // Not an else of the press: a sample with both flags set runs Press and then Release, so a tap
    // within one frame can still click. Drag is skipped on release.
    if (sample.released) {
        Release(data, over);
        // A lifted finger is gone; the mouse stays and keeps hovering.
        if (sample.id != kMousePointerId) {
            // The erase destroys what `data` refers to, so the exits must be sent before it and
            // the function must return right after.
            EnterExit(data, nullptr);
            pointers.erase(sample.id);
            return;
        }
    } else {
        Drag(data);
    }
    EnterExit(data, over);
}

// Fixes the objects this gesture will address: pointerPress for up and click, pointerDrag for
// dragging. Both are chosen here once, so moving over other elements later does not change the
// target.
void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressPosition = data.position;
    DeselectUnless(over);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An element that handles clicks but not pointer down can still own the press this way;
    // without it Release would find no pressed object and send no click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    double now = Time::unscaledTime();
    // Measured from the previous press, not from the first of the series: with 0.3 seconds
    // allowed, presses on one object at 0.0, 0.2 and 0.4 count 1, 2, 3. Another object or a longer
    // pause starts again at 1.
    bool repeat = pressed && data.lastPress.Get() == pressed && now - data.clickTime < doubleClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.lastPress = pressed;

    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Handlers run in the order up, click, end drag, and the press state is cleared only after them,
// so they can still read it from `data`.
void EventSystem::Release(PointerEventData& data, GameObject* over) {
    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler found at the release point must be the very object that took the press;
    // sliding off a button before letting go gives it a pointer up but no click.
    if (pressed && data.eligibleForClick && GetEventHandler<IPointerClickHandler>(over) == pressed)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.Get();
    if (!data.pressed || !target || data.delta == Vector2{}) return;
    if (!data.dragging) {
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100,
        // which is not below 100, so the drag begins at exactly the threshold.
        if ((data.position - data.pressPosition).SqrMagnitude() < dragThreshold * dragThreshold) return;
        data.dragging = true;
        Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Dragging takes the press away from whatever else had it: no click follows.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != target) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again because the handlers just called may have changed or removed the target.
    if (GameObject* still = data.pointerDrag.Get()) Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moving between two buttons of one panel exits the first and enters the second, and the panel
// hears nothing. With no previous object, or none now, there is no shared ancestor and the whole
// chain up to the root is told. Both loops run from the innermost object outwards.
void EventSystem::EnterExit(PointerEventData& data, GameObject* over) {
    GameObject* previous = data.pointerEnter.Get();
    if (previous == over) return;
    // Enter and exit go to every object between the element and the deepest ancestor both share.
    GameObject* shared = over;
    while (shared && !IsAncestorOrSelf(shared, previous)) shared = ParentObject(shared);
    for (GameObject* at = previous; at && at != shared; at = ParentObject(at))
        Execute<IPointerExitHandler>(at, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = over;
    for (GameObject* at = over; at && at != shared; at = ParentObject(at))
        Execute<IPointerEnterHandler>(at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// A press on the selected object, or on a child whose select handler resolves to it, keeps the
// selection. Any other press clears it, including one on empty space; selecting the new object is
// not done here.
void EventSystem::DeselectUnless(GameObject* over) {
    GameObject* current = selected.Get();
    if (current && GetEventHandler<ISelectHandler>(over) != current) SetSelectedGameObject(nullptr);
}

}  // namespace engine
