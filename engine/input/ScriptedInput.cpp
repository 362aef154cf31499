/*
 * Records input as a queue of steps, each holding the events of one frame. The chained calls only
 * append steps; nothing reaches the game until the input module calls Poll, which hands over one
 * step a frame. lastPositions is updated while the script is being written, not while it plays, so
 * that Release and Path can carry on from where the earlier calls left the finger.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/InputModule.h"

#include <algorithm>

namespace engine {

// The module and the caller share the script, so the caller can go on adding steps after it is
// installed. It takes the place of any earlier source.
std::shared_ptr<ScriptedInput> ScriptedInput::Install(Pointer pointer) {
    auto script = std::make_shared<ScriptedInput>(pointer);
    InputModule::Get().SetSource(script);
    return script;
}

InputEvent ScriptedInput::Event(InputEvent::Kind fingerKind, int finger, Vector2 pos) const {
    using K = InputEvent::Kind;
    if (pointer == Pointer::Touch) return InputEvent::Finger(fingerKind, finger, pos);
    // As a mouse, the finger number becomes the button number, and whatever is neither a down nor
    // a move becomes a button up.
    K mouseKind = fingerKind == K::FingerDown ? K::MouseDown
                  : fingerKind == K::FingerMove ? K::MouseMove
                                                : K::MouseUp;
    return InputEvent::Mouse(mouseKind, finger, pos);
}

Vector2 ScriptedInput::Position(int finger) const {
    // A finger not yet placed is taken to be at the origin.
    return finger >= 0 && size_t(finger) < lastPositions.size() ? lastPositions[size_t(finger)] : Vector2{};
}

ScriptedInput& ScriptedInput::Press(Vector2 screenPos, int finger) {
    // Finger numbers index this list, so they must be zero or more.
    if (lastPositions.size() <= size_t(finger)) lastPositions.resize(size_t(finger) + 1);
    lastPositions[size_t(finger)] = screenPos;
    Step({Event(InputEvent::Kind::FingerDown, finger, screenPos)});
    return *this;
}

ScriptedInput& ScriptedInput::MoveTo(Vector2 screenPos, int finger) {
    if (lastPositions.size() <= size_t(finger)) lastPositions.resize(size_t(finger) + 1);
    lastPositions[size_t(finger)] = screenPos;
    Step({Event(InputEvent::Kind::FingerMove, finger, screenPos)});
    return *this;
}

ScriptedInput& ScriptedInput::Release(int finger) {
    // The finger lifts where it was last put, so the release itself adds no movement.
    Step({Event(InputEvent::Kind::FingerUp, finger, Position(finger))});
    return *this;
}

ScriptedInput& ScriptedInput::Cancel(int finger) {
    InputEvent e = Event(InputEvent::Kind::FingerCancel, finger, Position(finger));
    if (pointer == Pointer::Mouse) e.kind = InputEvent::Kind::MouseUp;
    Step({e});
    return *this;
}

// Works out how far along the route each frame should be and finds the segment holding that
// distance. From (0,0) through (30,0) and (30,10) in 4 frames, the distances are 10, 20, 30 and
// 40, giving (10,0), (20,0), (30,0) and (30,10).
ScriptedInput& ScriptedInput::Path(const std::vector<Vector2>& points, int frames, int finger) {
    if (points.empty()) return *this;
    frames = std::max(frames, 1);
    // The start is copied here, before MoveTo overwrites the last position.
    std::vector<Vector2> route{Position(finger)};
    route.insert(route.end(), points.begin(), points.end());
    std::vector<float> along{0};
    for (size_t i = 1; i < route.size(); ++i) along.push_back(along.back() + Vector2::Distance(route[i - 1], route[i]));
    float total = along.back();
    size_t segment = 1;
    for (int f = 1; f <= frames; ++f) {
        // A route of no length still takes its full number of frames, so later steps keep their
        // timing.
        if (total <= 0) {
            MoveTo(points.back(), finger);
            continue;
        }
        // The distance only grows, so the segment search goes on from where it stopped. Its bound
        // keeps rounding from running past the last segment.
        float at = total * float(f) / float(frames);
        while (segment + 1 < route.size() && along[segment] < at) ++segment;
        float span = along[segment] - along[segment - 1];
        // A segment of no length would divide by zero; 1 takes its end point.
        float t = span > 0 ? (at - along[segment - 1]) / span : 1;
        MoveTo(Vector2::Lerp(route[segment - 1], route[segment], t), finger);
    }
    return *this;
}

ScriptedInput& ScriptedInput::Drag(const std::vector<Vector2>& points, int frames, int finger) {
    if (points.empty()) return *this;
    Press(points.front(), finger);
    // With three points and 20 frames this makes 22 steps: press, 20 moves, release. With a single
    // point Path adds nothing and the drag is a tap.
    Path(std::vector<Vector2>(points.begin() + 1, points.end()), frames, finger);
    return Release(finger);
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    // An empty step uses up a frame without any events.
    for (int i = 0; i < frames; ++i) Step({});
    return *this;
}

ScriptedInput& ScriptedInput::KeyPress(KeyCode key) {
    Step({InputEvent::Key(InputEvent::Kind::KeyDown, key)});
    Step({InputEvent::Key(InputEvent::Kind::KeyUp, key)});
    return *this;
}

ScriptedInput& ScriptedInput::Type(std::string text) {
    Step({InputEvent::Typed(std::move(text))});
    return *this;
}

ScriptedInput& ScriptedInput::Together(std::vector<InputEvent> events) {
    // Positions are noted before the events are moved away. The events go out as given, without
    // the change to mouse events that Press and MoveTo make.
    for (const InputEvent& e : events)
        if (e.kind == InputEvent::Kind::FingerDown || e.kind == InputEvent::Kind::FingerMove) {
            if (lastPositions.size() <= size_t(e.id)) lastPositions.resize(size_t(e.id) + 1);
            lastPositions[size_t(e.id)] = e.position;
        }
    Step(std::move(events));
    return *this;
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    // Once the script has run out, a finger still down stays down and is reported as stationary.
    if (steps.empty()) return;
    for (auto& e : steps.front()) out.push_back(std::move(e));
    steps.pop_front();
}

}  // namespace engine
