#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/DrawList.h"

namespace Engine {

/// Sprite files (PNG) from the content's resources folder, decoded once into images that the
/// renderer can draw. A sprite that is missing or unreadable is reported once and then drawn
/// as its procedural shape.
class SpriteCache {
public:
    /// The sprite at a resource path, or null when it cannot be loaded.
    std::shared_ptr<const ProceduralImage> Get(const std::string& path);

    /// Decodes an image file into RGBA pixels; null (and `error` set) on failure.
    static std::shared_ptr<const ProceduralImage> LoadFile(const std::string& file, std::string& error);

private:
    std::map<std::string, std::shared_ptr<const ProceduralImage>> sprites_;
};

}  // namespace Engine
