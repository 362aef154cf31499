#pragma once
// SDL events -> the engine's input events. Positions become drawable pixels, origin bottom-left.
#include "engine/input/InputEvent.h"

#include <optional>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct PixelSpace {
    float scaleX = 1, scaleY = 1;  // drawable pixels per window point
    float width = 0, height = 0;   // drawable pixels
    static PixelSpace Of(SDL_Window* window, SDL_Renderer* renderer);
};

std::optional<InputEvent> Translate(const SDL_Event& event, const PixelSpace& space);
KeyCode ToKeyCode(int sdlKeycode);

}  // namespace engine::sdl
