/*
 * Passes text to SDL's clipboard if its video subsystem is up, logging a warning when SDL refuses.
 */
#include "engine/sdl/Clipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

bool SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
