#pragma once
// A filled polygon collider; concave outlines are split into convex pieces by the physics layer.
#include "platform/PointListCollider.h"

namespace Engine {

class PolygonCollider : public PointListCollider<ColliderShape::Kind::Polygon> {};

}  // namespace Engine
