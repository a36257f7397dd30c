#pragma once
// A full-screen panel: shows its own object when its code is opened, hides it when closed.
#include <memory>

#include "core/ScreenCode.h"
#include "platform/Component.h"

namespace Orvane::Maplewick {

class UIManager;

class UIScreen : public Engine::Component {
public:
    /// The panel the UI manager opens for `code`.
    explicit UIScreen(ScreenCode code = ScreenCode::Generic) : screenCode(code) {}
    ScreenCode Code() const { return screenCode; }

    void ConnectTo(UIManager& manager);
    void OnScreenOpened(ScreenCode code);
    void OnScreenClosed(ScreenCode code);
    void OnDestroy() override;

private:
    ScreenCode screenCode = ScreenCode::Generic;
    UIManager* _manager = nullptr;
    std::weak_ptr<const char> _managerLife;
};

}  // namespace Orvane::Maplewick
