#pragma once
// A finger (or the mouse) driven by a script, for tests and the autoplayer. Each call appends steps; the
// input module consumes one step per frame. Between steps a held finger is reported as stationary.
//   auto script = ScriptedInput::Install();
//   script->Press({100, 200}).Path({{150, 200}, {300, 260}}, 20).Release();
#include "engine/input/InputEvent.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {

class ScriptedInput : public InputSource {
public:
    enum class Pointer { Touch, Mouse };
    explicit ScriptedInput(Pointer pointer = Pointer::Touch) : pointer(pointer) {}

    // Makes a script and installs it as the running engine's input source.
    static std::shared_ptr<ScriptedInput> Install(Pointer pointer = Pointer::Touch);

    ScriptedInput& Press(Vector2 screenPos, int finger = 0);
    ScriptedInput& MoveTo(Vector2 screenPos, int finger = 0);
    ScriptedInput& Release(int finger = 0);
    ScriptedInput& Cancel(int finger = 0);
    // Moves through the points over `frames` frames (at least one), evenly by distance along the path.
    ScriptedInput& Path(const std::vector<Vector2>& points, int frames, int finger = 0);
    // Press at the first point, follow the rest over `frames` frames, release.
    ScriptedInput& Drag(const std::vector<Vector2>& points, int frames, int finger = 0);
    ScriptedInput& Tap(Vector2 screenPos, int finger = 0) { return Press(screenPos, finger).Release(finger); }
    ScriptedInput& Wait(int frames = 1);
    ScriptedInput& KeyPress(KeyCode key);  // down for one frame, up the next
    ScriptedInput& Type(std::string text);
    // Events that happen together in one frame (e.g. two fingers down at once).
    ScriptedInput& Together(std::vector<InputEvent> events);

    bool Finished() const { return steps.empty(); }
    size_t PendingFrames() const { return steps.size(); }
    Vector2 Position(int finger = 0) const;  // where the finger was last put

    void Poll(std::vector<InputEvent>& out) override;

private:
    InputEvent Event(InputEvent::Kind fingerKind, int finger, Vector2 pos) const;
    void Step(std::vector<InputEvent> events) { steps.push_back(std::move(events)); }

    Pointer pointer;
    std::deque<std::vector<InputEvent>> steps;
    std::vector<Vector2> lastPositions;
};

}  // namespace engine
