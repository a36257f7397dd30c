#pragma once
// A 2D edge chain: an open or closed polyline that blocks from both sides and has no area.
#include <vector>

#include "platform/Collider.h"

namespace Engine {

class EdgeCollider : public Collider {
public:
    /// Local-space points; a chain whose last point equals its first is closed.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) {
        _points = std::move(points);
        ShapeChanged();
    }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Edges;
        s.points = _points;
        return s;
    }

private:
    std::vector<Vec2> _points;
};

}  // namespace Engine
