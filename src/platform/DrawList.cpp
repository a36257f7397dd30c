/*
 * Makes the pixel images and reads the world items that a draw list carries. An image takes a new
 * id and a zeroed buffer when constructed, then gets its pixels whole or one at a time. The
 * closing functions look inside the item variant, so callers need not know which kind they hold.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine {

glm::vec4 ColorFromHex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

namespace {
std::uint64_t NextImageId() {
    // Atomic, so images made on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

std::uint8_t ToByte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

ProceduralImage::ProceduralImage(int width, int height) : width_(width), height_(height), id_(NextImageId()) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("ProceduralImage needs a positive size");
    }
    bytes_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
}

ProceduralImage::ProceduralImage(int width, int height, std::vector<std::uint8_t> rgba)
    : ProceduralImage(width, height) {
    // The delegated constructor has already checked the size and allocated the buffer, so its
    // length is the expected byte count.
    if (rgba.size() != bytes_.size()) {
        throw std::invalid_argument("ProceduralImage pixel data does not match its size");
    }
    bytes_ = std::move(rgba);
}

void ProceduralImage::SetPixel(int x, int y, glm::vec4 rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Four bytes per pixel, row by row: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    bytes_[i + 0] = ToByte(rgba.r);
    bytes_[i + 1] = ToByte(rgba.g);
    bytes_[i + 2] = ToByte(rgba.b);
    bytes_[i + 3] = ToByte(rgba.a);
}

glm::u8vec4 ProceduralImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

const MeshItem* MeshOf(const WorldItem& item) {
    if (const auto* mesh = std::get_if<MeshItem>(&item)) return mesh;
    if (const auto* shared = std::get_if<SharedMeshItem>(&item)) return shared->mesh.get();
    return nullptr;
}

float DepthOf(const WorldItem& item) {
    // Compiles only while every kind of item has a depth member.
    return std::visit([](const auto& it) { return it.depth; }, item);
}

}  // namespace Engine
