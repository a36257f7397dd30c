#pragma once
// Draws a line through a list of points: width and colour run from the start values to the end
// values along the line, multiplied by the material colour when there is a material. Points are
// in world space, or in the object's space when useWorldSpace is off.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Types.h"

namespace Engine {

class LineRenderer : public Component {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// Joins the last point back to the first.
    bool loop = false;
    bool useWorldSpace = true;

    /// Width at the first and at the last point, world units.
    void SetWidths(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    /// Colour at the first and at the last point.
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0u, Vec3(0.0f)); }
    /// Out-of-range indices are ignored (reads give the origin).
    void SetPosition(int index, Vec3 position) {
        if (index >= 0 && index < PositionCount()) _positions[static_cast<size_t>(index)] = position;
    }
    Vec3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? _positions[static_cast<size_t>(index)] : Vec3(0.0f);
    }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    const std::vector<Vec3>& Positions() const { return _positions; }

    /// The material as set, possibly shared with other renderers.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material.SetShared(std::move(material)); }
    /// This renderer's own copy, made on first use, for changes that must not spread.
    Material& GetMaterial() { return _material.Instance(); }

private:
    std::vector<Vec3> _positions;
    MaterialSlot _material;
};

}  // namespace Engine
