/*
 * Brings up SDL in two layers: the core and its image and font libraries first, then video and
 * events for callers that need a window.
 */
#include "engine/sdl/SdlRuntime.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {

bool InitCore() {
    // The static's initialiser runs on the first call alone, so a failure is remembered too: later
    // calls return false without another try.
    static const bool ok = [] {
        if (SDL_Init(0) != 0) {
            Log::Error("SDL could not start: {}", SDL_GetError());
            return false;
        }
        // Missing PNG support is only warned about; start-up goes on.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning("SDL_image without PNG support: {}", IMG_GetError());
        if (TTF_Init() != 0) {
            Log::Error("SDL_ttf could not start: {}", TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

bool InitVideo() {
    if (!InitCore()) return false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The hints go in ahead of the subsystem start, so video and events come up with them in
    // place.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the system's setting, until the game asks otherwise
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("SDL video could not start: {} (set SDL_VIDEODRIVER=dummy without a display, or run headless)",
                   SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
