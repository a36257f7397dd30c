#pragma once
// A 2D edge chain: an open or closed polyline that blocks from both sides and has no area. A
// chain whose last point equals its first is closed.
#include "platform/PointListCollider.h"

namespace Engine {

class EdgeCollider : public PointListCollider<ColliderShape::Kind::Edges> {};

}  // namespace Engine
