#include "platform/SpriteCache.h"

#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Engine {

namespace {
// Sprites are small UI pictures; anything larger is not one of ours.
constexpr int kMaxSide = 4096;
}  // namespace

std::shared_ptr<const ProceduralImage> SpriteCache::LoadFile(const std::string& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<const ProceduralImage> image;
    if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxSide || rgba->h > kMaxSide) {
        error = fmt::format("size {}x{} is outside 1 to {} pixels a side", rgba->w, rgba->h, kMaxSide);
    } else {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4u);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4u,
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4u);
        }
        SDL_UnlockSurface(rgba);
        image = std::make_shared<ProceduralImage>(rgba->w, rgba->h, std::move(bytes));
    }
    SDL_FreeSurface(rgba);
    return image;
}

std::shared_ptr<const ProceduralImage> SpriteCache::Get(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) {
        return it->second;
    }
    std::shared_ptr<const ProceduralImage> image;
    std::string error;
    try {
        image = LoadFile(Resources::Resolve(path).string(), error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!image) {
        Log::Warning(fmt::format("Sprite \"{}\" cannot be drawn ({}); its plain shape is drawn instead", path, error));
    }
    sprites_.emplace(path, image);
    return image;
}

}  // namespace Engine
