#pragma once
// A named widget that game code reaches through UIManager::GetUIElement.
#include <string>

#include "platform/Component.h"

namespace Orvane::Maplewick {

class UIElement : public Engine::Component {
public:
    std::string id;

    /// Leaves the widget lists of the live UI managers, so no lookup meets a destroyed widget.
    void OnDestroy() override;
};

}  // namespace Orvane::Maplewick
