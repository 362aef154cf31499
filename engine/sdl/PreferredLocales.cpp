/*
 * Copies SDL's list, which ends at an entry with a null language, into strings and frees it; no
 * list gives an empty result.
 */
#include "engine/sdl/PreferredLocales.h"

#include <SDL.h>

namespace engine {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    for (const SDL_Locale* l = list; l->language; ++l)
        locales.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(list);
    return locales;
}

}  // namespace engine
