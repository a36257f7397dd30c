#pragma once
// A box collider. Size and centre are 3D (the depth is kept for the game's own use); the physics
// shape is the x-y rectangle.
#include "platform/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) {
        _size = size;
        ShapeChanged();
    }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) {
        _center = center;
        ShapeChanged();
    }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Polygon;
        const float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
        const Vec2 c(_center.x, _center.y);
        s.points = {c + Vec2(-hx, -hy), c + Vec2(hx, -hy), c + Vec2(hx, hy), c + Vec2(-hx, hy)};
        return s;
    }

private:
    Vec3 _size{1, 1, 1};
    Vec3 _center{0, 0, 0};
};

}  // namespace Engine
