#pragma once
// A button that shows a panel.
#include "core/util/UIButton.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class ShopButton : public Orvane::Core::UI::UIButton {
public:
    Engine::GameObject* _panel = nullptr;

protected:
    void DoAction() override;
};

}  // namespace Orvane::Maplewick::UI
