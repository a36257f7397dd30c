#pragma once
// Slides a ground object out of view shortly after the level starts.
#include "platform/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::Digging {

class HideGround : public Engine::Component {
public:
    Engine::GameObject* ground = nullptr;

    void Start() override;
    void HideGrounds();
};

}  // namespace Orvane::Maplewick::Digging
