/*
 * Turns one SDL event at a time into the engine's form, or into nothing when it has no counterpart
 * here. PixelSpace::Of measures the window and renderer, and Translate uses that measure to place
 * mouse and finger points, while keys go through ToKeyCode. Nothing is remembered between calls,
 * so a PixelSpace has to be measured again after the window changes size.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

namespace engine::sdl {

PixelSpace PixelSpace::Of(SDL_Window* window, SDL_Renderer* renderer) {
    PixelSpace s;
    int ww = 1, wh = 1, pw = 1, ph = 1;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    if (renderer) SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // Without a window, points and pixels are the same and the scale is 1. A window 1280 points
    // wide with a 2560-pixel output gives a scaleX of 2.
    if (!window) ww = pw, wh = ph;
    s.scaleX = ww > 0 ? float(pw) / float(ww) : 1;
    s.scaleY = wh > 0 ? float(ph) / float(wh) : 1;
    s.width = float(pw);
    s.height = float(ph);
    return s;
}

KeyCode ToKeyCode(int k) {
    // Relies on SDL and KeyCode both numbering these runs consecutively: SDLK_c lies 2 past
    // SDLK_a, so it becomes A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& e, const PixelSpace& s) {
    using K = InputEvent::Kind;
    // SDL counts y down from the top, the engine up from the bottom: with scaleY 2 and height
    // 1440, y 100 becomes 1440 - 200 = 1240.
    auto point = [&](float x, float y) { return Vector2{x * s.scaleX, s.height - y * s.scaleY}; };
    auto finger = [&](K kind) {
        // Finger coordinates are normalised to the window.
        return InputEvent::Finger(kind, int(e.tfinger.fingerId), {e.tfinger.x * s.width, (1 - e.tfinger.y) * s.height});
    };
    auto button = [](uint8_t b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 3; };
    auto mouse = [&](K kind, int b, int x, int y, uint32_t which) {
        InputEvent m = InputEvent::Mouse(kind, b, point(float(x), float(y)));
        // Marks the mouse events SDL makes up from touches, so that they can be told from those of
        // a real mouse.
        m.fromTouch = which == SDL_TOUCH_MOUSEID;
        return m;
    };
    switch (e.type) {
    case SDL_MOUSEMOTION: return mouse(K::MouseMove, 0, e.motion.x, e.motion.y, e.motion.which);
    case SDL_MOUSEBUTTONDOWN: return mouse(K::MouseDown, button(e.button.button), e.button.x, e.button.y, e.button.which);
    case SDL_MOUSEBUTTONUP: return mouse(K::MouseUp, button(e.button.button), e.button.x, e.button.y, e.button.which);
    // The wheel's movement, possibly a fraction, travels in the position field and is not scaled
    // to pixels.
    case SDL_MOUSEWHEEL: return InputEvent{K::Scroll, 0, {e.wheel.preciseX, e.wheel.preciseY}};
    case SDL_FINGERDOWN: return finger(K::FingerDown);
    case SDL_FINGERMOTION: return finger(K::FingerMove);
    case SDL_FINGERUP: return finger(K::FingerUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key gives one KeyDown, not a stream of them; repeated characters still arrive
        // through SDL_TEXTINPUT.
        if (e.key.repeat) return std::nullopt;
        KeyCode key = ToKeyCode(e.key.keysym.sym);
        if (key == KeyCode::None) return std::nullopt;
        return InputEvent::Key(e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, key);
    }
    case SDL_TEXTINPUT: return InputEvent::Typed(e.text.text);
    default: return std::nullopt;
    }
}

}  // namespace engine::sdl
