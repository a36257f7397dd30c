#pragma once
// A named widget that game code reaches through UIManager::GetUIElement.
#include <string>

#include "platform/Component.h"

namespace Orvane::Maplewick {

class UIElement : public Engine::Component {
public:
    /// A widget found by `name` (one of GameNames::UiIds).
    explicit UIElement(std::string name = {}) : id(std::move(name)) {}
    const std::string& Id() const { return id; }

    /// Leaves the widget lists of the live UI managers, so no lookup meets a destroyed widget.
    void OnDestroy() override;

private:
    std::string id;
};

}  // namespace Orvane::Maplewick
