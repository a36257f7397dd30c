#pragma once
// Named physics layers. Each layer is one category bit of the physics library (16 layers);
// a scene object's layer decides which bit its colliders carry and which layers they meet.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class PhysicsLayers {
public:
    static constexpr int kMaxLayers = 16;
    static constexpr uint16_t kAll = 0xFFFF;

    /// Index of a named layer, or -1. "Default" (0) and the start-up layers exist from the start.
    static int NameToLayer(std::string_view name);
    /// Name of a layer index, or an empty string.
    static std::string LayerToName(int layer);
    /// Index of the layer, defining it in the next free slot if needed; -1 when all are taken.
    static int Define(std::string_view name);

    /// The category bit of a layer index (0 for an index out of range).
    static uint16_t Bit(int layer);
    /// Bits of the named layers; unknown names add nothing.
    static uint16_t GetMask(std::initializer_list<std::string_view> names);

    /// Whether colliders of the two layers touch each other (default: all pairs do).
    static bool LayersCollide(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// The layers that colliders of `layer` touch.
    static uint16_t CollisionMask(int layer);

    /// The layers that follow "Default" in slot order, given by the game at start-up; they are
    /// defined at once and survive Reset.
    static void SetStartupLayers(std::initializer_list<std::string_view> names);

    /// Restores "Default", the start-up layers and the all-pairs collision matrix.
    static void Reset();
};

}  // namespace Engine
