#pragma once
// Reads a PNG file back into pixels: for checking screenshots the game wrote.
#include <memory>
#include <string>

#include "platform/DrawList.h"

namespace Engine {

class PngReader {
public:
    /// The picture as RGBA, or null (with a warning in the log) when it cannot be read.
    static std::shared_ptr<ProceduralImage> Read(const std::string& path);
};

}  // namespace Engine
