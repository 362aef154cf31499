#pragma once
// What the player does with fingers, mouse and keys, as the game reads it each frame. Screen positions are
// pixels of the drawable area with the origin at the bottom-left corner and y growing upwards (the same
// space as Camera::ScreenToWorldPoint and the interface toolkit).
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;          // stable while the finger is down; the first finger down is 0
    Vector2 position;          // screen pixels
    Vector2 deltaPosition;     // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
inline constexpr KeyCode BackKey = KeyCode::Escape;  // the phone's back button arrives as Escape

// "Is this pointer over an interface element?" -1 asks about the mouse, other values about a touch's
// fingerId. The interface toolkit fills it in; without it nothing is over the interface.
using PointerOverUiQuery = std::function<bool(int pointerId)>;

namespace Input {
int touchCount();
const Touch& GetTouch(int index);           // 0 <= index < touchCount(), first touch first
const std::vector<Touch>& touches();

Vector2 mousePosition();
bool mousePresent();                        // a mouse (or a finger acting as one) has been seen
bool GetMouseButton(int button);            // 0 left, 1 right, 2 middle: held
bool GetMouseButtonDown(int button);        // pressed this frame
bool GetMouseButtonUp(int button);          // released this frame
Vector2 mouseScrollDelta();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKeyDown();
const std::string& inputString();           // UTF-8 text typed this frame

void SetPointerOverUiQuery(PointerOverUiQuery query);
bool IsPointerOverUi(int pointerId = -1);
}  // namespace Input

}  // namespace engine
