#pragma once
// Places an effect at a fixed world position whatever its parent, when it is created.
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick {

class VFXTransformSetter : public Engine::Component {
public:
    Engine::Vec3 _offset{0, 0, 0};

    void Awake() override;
};

}  // namespace Orvane::Maplewick
