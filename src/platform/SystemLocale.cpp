/*
 * Copies SDL's null-terminated locale list into strings in the order given, then frees it.
 */
#include "platform/SystemLocale.h"

#include <SDL2/SDL.h>

namespace Engine {

std::vector<std::string> SystemLocale::Preferred() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return tags;
    for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
        std::string tag = l->language;
        if (tag.empty() || tag == "C" || tag == "POSIX") continue;
        // SDL gives language and country apart: "de" with "DE" becomes "de-DE", without a country
        // it stays "de".
        if (l->country != nullptr && *l->country != '\0') tag += std::string("-") + l->country;
        tags.push_back(tag);
    }
    SDL_free(locales);
    return tags;
}

}  // namespace Engine
