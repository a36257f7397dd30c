#pragma once
// A collider whose shape is a list of local-space points; `K` says how the physics layer reads
// them (a filled polygon, or an edge chain).
#include <vector>

#include "platform/Collider.h"

namespace Engine {

template <ColliderShape::Kind K>
class PointListCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) {
        _points = std::move(points);
        ShapeChanged();
    }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = K;
        s.points = _points;
        return s;
    }

private:
    std::vector<Vec2> _points;
};

}  // namespace Engine
