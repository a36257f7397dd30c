#pragma once
// Clearing out a scene object's children.

namespace Engine {
class Transform;
}

namespace Orvane::Core::Utility {

class TransformHelper {
public:
    /// Destroys every child's scene object (at the end of the frame, as every destroy); throws
    /// ArgumentNullError("this") for a missing node.
    static void DestroyChildren(Engine::Transform* node);
};

}  // namespace Orvane::Core::Utility
