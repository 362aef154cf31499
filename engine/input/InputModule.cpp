/*
 * Turns a queue of raw events into input state that holds still for a frame. BeginFrame clears
 * what lasted one frame, lets the source add its events behind those already pushed, applies them
 * in order and publishes a copy of the touches. Buttons and keys keep a held flag plus pressed and
 * released flags for the frame; fingers go through phases instead. The functions in Input read
 * this state from the running engine's module.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

InputModule& InputModule::Get() { return Engine::Current().GetOrAddModule<InputModule>(); }

void InputModule::BeginFrame() {
    StartFrame();
    if (source) source->Poll(queue);
    for (const InputEvent& e : queue) Apply(e);
    queue.clear();
    Publish();
}

// Last frame's ends disappear, held fingers become stationary, one-frame flags clear.
void InputModule::StartFrame() {
    // A finger that showed its end last frame goes now. One with endPending stays, because its end
    // has not been shown yet.
    std::erase_if(fingers, [](const Finger& f) {
        return !f.endPending && (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled);
    });
    for (Finger& f : fingers) {
        f.touch.deltaPosition = {};
        // A tap that goes down and up in frame 1 shows Began there, Ended in frame 2, and is gone
        // in frame 3.
        if (f.endPending) {
            f.touch.phase = f.cancel ? TouchPhase::Canceled : TouchPhase::Ended;
            f.endPending = false;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
    pressed.fill(false);
    released.fill(false);
    keysPressed.fill(false);
    keysReleased.fill(false);
    anyPressed = false;
    scrollDelta = {};
    typed.clear();
}

void InputModule::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    // A mouse move counts as a finger move only while the left button is held, as a hovering mouse
    // touches nothing. The event still goes on to the switch, so the mouse state changes as well.
    if (mouseAsTouch && !e.fromTouch && e.id == 0 && (e.kind == K::MouseDown || e.kind == K::MouseUp ||
                                                      (e.kind == K::MouseMove && held[0]))) {
        K finger = e.kind == K::MouseDown ? K::FingerDown : e.kind == K::MouseUp ? K::FingerUp : K::FingerMove;
        ApplyFinger(InputEvent::Finger(finger, MouseFinger, e.position));
    }
    switch (e.kind) {
    case K::FingerDown:
    case K::FingerMove:
    case K::FingerUp:
    case K::FingerCancel: ApplyFinger(e); break;
    case K::MouseMove: mouse = e.position; mouseSeen = true; break;
    case K::MouseDown:
    case K::MouseUp:
        mouse = e.position;
        mouseSeen = true;
        // Other buttons move the pointer but have no slot in the three-entry arrays.
        if (!Valid(e.id)) break;
        if (e.kind == K::MouseDown) {
            // Only the change from up to down counts as a press. A click within one frame leaves
            // both pressed and released set, and held clear.
            if (!held[size_t(e.id)]) pressed[size_t(e.id)] = true;
            held[size_t(e.id)] = true;
        } else if (held[size_t(e.id)]) {
            held[size_t(e.id)] = false;
            released[size_t(e.id)] = true;
        }
        break;
    // Several scroll events in one frame add up.
    case K::Scroll: scrollDelta += e.position; break;
    case K::KeyDown:
        // Repeated downs of a held key are not new presses. Mouse buttons do not set anyPressed.
        if (!keysHeld[size_t(e.key)]) keysPressed[size_t(e.key)] = anyPressed = true;
        keysHeld[size_t(e.key)] = true;
        break;
    case K::KeyUp:
        if (keysHeld[size_t(e.key)]) keysReleased[size_t(e.key)] = true;
        keysHeld[size_t(e.key)] = false;
        break;
    case K::Text: typed += e.text; break;
    }
}

void InputModule::ApplyFinger(const InputEvent& e) {
    using K = InputEvent::Kind;
    Finger* f = FindFinger(e.id);
    if (e.kind == K::FingerDown) {
        // A second down for a finger that has not ended is ignored. One that ended this frame gets
        // a new entry beside the old, with another fingerId, since the old entry still holds its
        // own.
        if (f && f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled) return;
        fingers.push_back({e.id, {FreeFingerId(), e.position, {}, TouchPhase::Began}});
        return;
    }
    // Moves and ups count only for a finger that is down; strays are dropped.
    if (!f || f->endPending || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
    Vector2 delta = e.position - f->touch.position;
    // Adds up over the frame: moves of 3 and 4 pixels to the right report 7.
    f->touch.deltaPosition += delta;
    f->touch.position = e.position;
    if (e.kind == K::FingerMove) {
        // Began outlasts moves in the same frame, so the game does not miss the start; the delta
        // still shows the movement.
        if (f->touch.phase != TouchPhase::Began && delta != Vector2{}) f->touch.phase = TouchPhase::Moved;
        return;
    }
    bool cancel = e.kind == K::FingerCancel;
    if (f->touch.phase == TouchPhase::Began) {
        f->endPending = true;  // a tap shorter than a frame still shows its Began
        f->cancel = cancel;
    } else {
        f->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

// The pointer leads into the vector and is good only until a finger is added or erased.
InputModule::Finger* InputModule::FindFinger(int sourceId) {
    // The newest finger with that source id: an ended one may still be listed this frame.
    for (auto it = fingers.rbegin(); it != fingers.rend(); ++it)
        if (it->sourceId == sourceId) return &*it;
    return nullptr;
}

// The smallest id no listed finger uses: the first finger down is 0, like the platform's.
int InputModule::FreeFingerId() const {
    // With ids 0 and 2 listed, the next finger gets 1. The search ends because the list is finite.
    for (int id = 0;; ++id)
        if (std::none_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.touch.fingerId == id; }))
            return id;
}

void InputModule::Publish() {
    // The game reads this copy, which stays as it is until the next BeginFrame.
    current.clear();
    for (const Finger& f : fingers) current.push_back(f.touch);
}

namespace Input {
namespace {
InputModule& M() { return InputModule::Get(); }
// GetTouch returns a reference, so an index out of range needs a lasting object to refer to.
const Touch& NoTouch() {
    static const Touch none;
    return none;
}
}  // namespace

int touchCount() { return int(M().touches().size()); }
const Touch& GetTouch(int index) {
    const auto& t = M().touches();
    return index >= 0 && index < int(t.size()) ? t[size_t(index)] : NoTouch();
}
const std::vector<Touch>& touches() { return M().touches(); }
Vector2 mousePosition() { return M().mousePosition(); }
bool mousePresent() { return M().mousePresent(); }
bool GetMouseButton(int button) { return M().button(button); }
bool GetMouseButtonDown(int button) { return M().buttonDown(button); }
bool GetMouseButtonUp(int button) { return M().buttonUp(button); }
Vector2 mouseScrollDelta() { return M().scroll(); }
bool GetKey(KeyCode key) { return M().key(key); }
bool GetKeyDown(KeyCode key) { return M().keyDown(key); }
bool GetKeyUp(KeyCode key) { return M().keyUp(key); }
bool anyKeyDown() { return M().anyKeyDown(); }
const std::string& inputString() { return M().text(); }
void SetPointerOverUiQuery(PointerOverUiQuery query) { M().overUi = std::move(query); }
bool IsPointerOverUi(int pointerId) {
    const auto& query = M().overUi;
    // Calling an empty std::function throws, so it is tested first.
    return query && query(pointerId);
}
}  // namespace Input

}  // namespace engine
