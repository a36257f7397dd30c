#pragma once
// Holds an object back until the level's introduction cards have had their chance and are
// closed, so the tap that closes a card is not also taken as the first move of a tutorial.
#include <vector>

#include "platform/Component.h"

class ItemUnlock;

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class AfterIntroCards : public Engine::Component {
public:
    Engine::GameObject* target = nullptr;
    std::vector<ItemUnlock*> cards;

    void Update() override;

private:
    float _elapsed = 0;
};

}  // namespace Orvane::Maplewick::UI
