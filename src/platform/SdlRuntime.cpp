/*
 * Counts the live SdlRuntime objects in g_users so that the first starts SDL, SDL_ttf and
 * SDL_image and the last stops them. Video is started per instance and relies on SDL's own
 * subsystem counting.
 */
#include "platform/SdlRuntime.h"

#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace Engine {

namespace {
int g_users = 0;
}

SdlRuntime::SdlRuntime(bool video) : video_(video) {
    if (g_users == 0) {
        SDL_SetMainReady();
        if (SDL_Init(0) != 0) {
            throw std::runtime_error(std::string("SDL_Init failed: ") + SDL_GetError());
        }
        if (TTF_Init() != 0) {
            // The text is copied first because SDL_Quit may discard it.
            const std::string err = TTF_GetError();
            SDL_Quit();
            throw std::runtime_error("TTF_Init failed: " + err);
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            // IMG_SavePNG has its own writer, so saving still works; only PNG loading is lost.
            SDL_ClearError();
        }
    }
    if (video_ && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const std::string err = SDL_GetError();
        // A throwing constructor never reaches the destructor, so the libraries are stopped here,
        // unless another instance still uses them.
        if (g_users == 0) {
            IMG_Quit();
            TTF_Quit();
            SDL_Quit();
        }
        throw std::runtime_error("SDL video failed to start: " + err);
    }
    // Counted last, so a failed construction leaves the count unchanged.
    ++g_users;
}

std::string SdlRuntime::UserDataDir(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return {};
    }
    std::string out(path);
    SDL_free(path);
    return out;
}

SdlRuntime::~SdlRuntime() {
    // Balances this instance's own video start, before any full shutdown.
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (--g_users == 0) {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
}

}  // namespace Engine
