#pragma once
// Raw happenings from a source (the window, a script). The input module turns them into per-frame state.
#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <string>

namespace engine {

struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseDown, MouseUp, Scroll,
                      KeyDown, KeyUp, Text };
    Kind kind = Kind::MouseMove;
    int id = 0;            // finger id of the source, or mouse button
    Vector2 position;      // screen pixels, origin bottom-left; the scroll amount for Scroll
    KeyCode key = KeyCode::None;
    std::string text;      // Text: UTF-8
    bool fromTouch = false;  // a mouse event the system made from a finger

    static InputEvent Finger(Kind kind, int finger, Vector2 position) { return {kind, finger, position}; }
    static InputEvent Mouse(Kind kind, int button, Vector2 position) { return {kind, button, position}; }
    static InputEvent Key(Kind kind, KeyCode key) { return {kind, 0, {}, key}; }
    static InputEvent Typed(std::string text) { return {Kind::Text, 0, {}, KeyCode::None, std::move(text)}; }
};

// Something that produces events once per frame, when the input module reads it in BeginFrame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
