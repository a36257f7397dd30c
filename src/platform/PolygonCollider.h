#pragma once
// A filled polygon collider; concave outlines are split into convex pieces by the physics layer.
#include <vector>

#include "platform/Collider.h"

namespace Engine {

class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) {
        _points = std::move(points);
        ShapeChanged();
    }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Polygon;
        s.points = _points;
        return s;
    }

private:
    std::vector<Vec2> _points;
};

}  // namespace Engine
