#pragma once
// Turns the first touch (or the mouse) into tap, hold and up events.
#include "core/Service.h"
#include "platform/Event.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Input {

class InputManager : public CoreFramework::Service {
public:
    /// A touch went down (position in screen pixels, z = 0).
    Engine::Event<Engine::Vec3> OnTap;

    void Update() override;
};

}  // namespace Orvane::Maplewick::Input
