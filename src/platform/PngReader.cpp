/*
 * Decodes a picture file into tightly packed RGBA bytes, or logs a warning and returns null when
 * loading or conversion fails.
 */
#include "platform/PngReader.h"

#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "platform/Log.h"

namespace Engine {

std::shared_ptr<ProceduralImage> PngReader::Read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Warning(fmt::format("Picture {} could not be read: {}", path, IMG_GetError()));
        return nullptr;
    }
    // RGBA32 fixes the byte order as R, G, B, A on any platform, whatever the file's format. The
    // source is freed before the check so that a failed conversion doesn't leak it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Warning(fmt::format("Picture {} could not be converted: {}", path, SDL_GetError()));
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied singly because pitch may include padding: at width 3, row 2 lands at
        // byte 24.
        std::memcpy(bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    auto image = std::make_shared<ProceduralImage>(rgba->w, rgba->h, std::move(bytes));
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Engine
