#pragma once
// A side branch of a root segment: a short tapered twig, hidden until the segment's branch
// handler shows it. Like the segment's strip, the twig lies in the drawing plane only along
// one of the segment's cross axes, so it is drawn once it knows its pose.
#include <memory>

#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {
class GameObject;
class Mesh;
}  // namespace Engine

namespace Orvane::Maplewick {
class RootPartBranchHandler;
}

namespace Orvane::Maplewick::Levels {

class BranchTwig : public Engine::Component {
public:
    /// A twig leaning to `leaning`: +1 or -1 along the segment's cross axis.
    explicit BranchTwig(float leaning = 1) : side(leaning) {}
    float Side() const { return side; }

    /// The twig leaning along `across` (a unit cross axis), forward along local z.
    static std::shared_ptr<Engine::Mesh> Twig(Engine::Vec3 across);
    /// Adds two hidden twigs, one to each side, to a segment's object and lists them in a branch
    /// handler on it.
    static RootPartBranchHandler* AddTo(Engine::GameObject& segment, Engine::Color body);

    void Start() override;

private:
    float side = 1;
};

}  // namespace Orvane::Maplewick::Levels
