#pragma once
// Per-frame input state. Events queued between frames (by the window) or polled from the installed source
// (a script) are applied in BeginFrame, so every component sees the same state for the whole frame.
#include "engine/core/EngineModule.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class InputModule : public EngineModule {
public:
    static InputModule& Get();  // the running engine's, made on first use

    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    // A source polled every frame before the queue is applied; null removes it. Shared so a test can keep
    // driving the script it installed.
    void SetSource(std::shared_ptr<InputSource> source) { this->source = std::move(source); }
    InputSource* Source() const { return source.get(); }

    void BeginFrame() override;

    const std::vector<Touch>& touches() const { return current; }
    Vector2 mousePosition() const { return mouse; }
    bool mousePresent() const { return mouseSeen; }
    bool button(int b) const { return Valid(b) && held[size_t(b)]; }
    bool buttonDown(int b) const { return Valid(b) && pressed[size_t(b)]; }
    bool buttonUp(int b) const { return Valid(b) && released[size_t(b)]; }
    Vector2 scroll() const { return scrollDelta; }
    bool key(KeyCode k) const { return keysHeld[size_t(k)]; }
    bool keyDown(KeyCode k) const { return keysPressed[size_t(k)]; }
    bool keyUp(KeyCode k) const { return keysReleased[size_t(k)]; }
    bool anyKeyDown() const { return anyPressed; }
    const std::string& text() const { return typed; }

    PointerOverUiQuery overUi;
    // Desktop: the left mouse button also acts as a finger (a touch with phases), so touch-only code can
    // be driven with a mouse. Mouse events the system made from real fingers are not doubled.
    bool mouseAsTouch = false;

private:
    struct Finger {
        int sourceId;
        Touch touch;
        bool endPending = false;  // lifted in the frame it began: reported as Ended next frame
        bool cancel = false;
    };
    static bool Valid(int b) { return b >= 0 && b < 3; }
    static constexpr int MouseFinger = -0x4D4F;  // source id of the mouse acting as a finger
    void StartFrame();
    void Apply(const InputEvent& e);
    void ApplyFinger(const InputEvent& e);
    Finger* FindFinger(int sourceId);
    int FreeFingerId() const;
    void Publish();

    std::shared_ptr<InputSource> source;
    std::vector<InputEvent> queue;
    std::vector<Finger> fingers;      // in the order they went down
    std::vector<Touch> current;
    Vector2 mouse;
    bool mouseSeen = false;
    std::array<bool, 3> held{}, pressed{}, released{};
    std::array<bool, size_t(KeyCode::Count)> keysHeld{}, keysPressed{}, keysReleased{};
    bool anyPressed = false;
    Vector2 scrollDelta;
    std::string typed;
};

}  // namespace engine
