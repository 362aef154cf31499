#pragma once
// An off-screen display attached to the test's engine: SDL's software renderer, the same pixels every run.
// Header only: tests that include it link the SDL back end.
#include "engine/core/Engine.h"
#include "engine/sdl/Display.h"

#include <cstdlib>
#include <memory>

namespace velmora_test {

// No window and no sound device, unless the environment already chose drivers.
inline void UseDummySdlDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Null (logged) when SDL cannot make the surface.
inline std::unique_ptr<engine::Display> OpenHeadlessDisplay(engine::Engine& engine, int width, int height) {
    UseDummySdlDrivers();
    engine::DisplayOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    auto display = engine::Display::Open(options);
    if (display) display->Attach(engine);
    return display;
}

}  // namespace velmora_test
