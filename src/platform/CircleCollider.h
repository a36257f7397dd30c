#pragma once
// A circle collider: the round shape used for the game's spheres (a sphere cut by the x-y plane).
#include "platform/Collider.h"

namespace Engine {

class CircleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    Vec2 Center() const { return _center; }
    void SetCenter(Vec2 center) {
        _center = center;
        ShapeChanged();
    }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Circle;
        s.center = _center;
        s.radius = _radius;
        return s;
    }

private:
    float _radius = 0.5f;
    Vec2 _center{0, 0};
};

}  // namespace Engine
