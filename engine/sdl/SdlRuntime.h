#pragma once
// Starting SDL and its image and font libraries once per process.
namespace engine::sdl {
bool InitCore();   // SDL itself (no subsystem), SDL_image, SDL_ttf; false if any failed (logged)
bool InitVideo();  // the video and event subsystems, for a window
}  // namespace engine::sdl
