#pragma once
// Gives a root segment the one flat strip that lies in the drawing plane. A segment's forward
// axis runs along the root; which of its other two axes stays in the plane depends on how the
// segment was turned, so the strip is picked once the segment has its pose.
#include <memory>

#include "platform/Component.h"

namespace Engine {
class Mesh;
}

namespace Orvane::Maplewick::Levels {

class SegmentStrip : public Engine::Component {
public:
    /// Strip across the local x axis, and across the local y axis (both along local z).
    static std::shared_ptr<Engine::Mesh> StripX();
    static std::shared_ptr<Engine::Mesh> StripY();
    /// The strip whose cross axis lies closer to the drawing (x-y) plane for this rotation.
    static std::shared_ptr<Engine::Mesh> StripFor(const Engine::Transform& pose);

    void Start() override;
};

}  // namespace Orvane::Maplewick::Levels
