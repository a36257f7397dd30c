/*
 * Keeps one process-wide table of layer names and collision masks, in which a layer's index is
 * also its bit number in a mask. Lookups turn unknown names into -1 and bad indexes into 0, false
 * or an empty string, so their results can be chained. Start-up names are stored apart from the
 * live table, which is how Reset can put them back.
 */
#include "platform/PhysicsLayers.h"

#include <array>
#include <vector>

namespace Engine {
namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::kMaxLayers> names;
    std::array<uint16_t, PhysicsLayers::kMaxLayers> masks;
    std::vector<std::string> startup;
    LayerTable() { Restore(); }
    void Restore() {
        for (auto& n : names) n.clear();
        names[0] = "Default";
        // Slot 0 is taken by "Default", so 15 start-up names fit and further ones are dropped.
        for (size_t i = 0; i < startup.size() && i + 1 < names.size(); ++i) names[i + 1] = startup[i];
        masks.fill(PhysicsLayers::kAll);
    }
};

// Built on first use, so it is ready even for calls made during static initialisation.
LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool Valid(int layer) {
    return layer >= 0 && layer < PhysicsLayers::kMaxLayers;
}

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Free slots hold empty names, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < kMaxLayers; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) {
    return Valid(layer) ? Table().names[layer] : std::string();
}

int PhysicsLayers::Define(std::string_view name) {
    if (name.empty()) return -1;
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Table().names;
    for (int i = 0; i < kMaxLayers; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

uint16_t PhysicsLayers::Bit(int layer) {
    return Valid(layer) ? static_cast<uint16_t>(1u << layer) : 0;
}

uint16_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    uint16_t mask = 0;
    // An unknown name gives -1, whose bit is 0.
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

bool PhysicsLayers::LayersCollide(int a, int b) {
    if (!Valid(a) || !Valid(b)) return false;
    return (Table().masks[a] & Bit(b)) != 0;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    auto& masks = Table().masks;
    if (ignore) {
        // Both rows change, so the matrix stays symmetric: from full masks, ignoring 1 and 2
        // leaves masks[1] at 0xFFFB and masks[2] at 0xFFFD.
        masks[a] &= static_cast<uint16_t>(~Bit(b));
        masks[b] &= static_cast<uint16_t>(~Bit(a));
    } else {
        masks[a] |= Bit(b);
        masks[b] |= Bit(a);
    }
}

uint16_t PhysicsLayers::CollisionMask(int layer) {
    return Valid(layer) ? Table().masks[layer] : 0;
}

void PhysicsLayers::SetStartupLayers(std::initializer_list<std::string_view> names) {
    auto& table = Table();
    table.startup.assign(names.begin(), names.end());
    // This also drops names added by Define and lifts ignored pairs.
    table.Restore();
}

void PhysicsLayers::Reset() {
    Table().Restore();
}

}  // namespace Engine
