#pragma once
// Switches the level's full-screen panels by code and finds named widgets.
#include <string>
#include <vector>

#include "core/ScreenCode.h"
#include "platform/Component.h"
#include "core/UIElement.h"
#include "core/UIScreen.h"
#include "platform/Event.h"

namespace Orvane::Maplewick {

class UIManager : public Engine::Component {
public:
    Engine::Event<ScreenCode> ScreenOpened;
    Engine::Event<ScreenCode> ScreenClosed;
    std::vector<UIScreen*> referenceElements;
    std::vector<UIElement*> uiElements;
    ScreenCode startScreen = ScreenCode::Start;

    /// Closes the current screen's panels, then opens the panels of `screen`.
    void SetScreen(ScreenCode screen);
    ScreenCode CurrentScreen() const { return _currentScreen; }
    /// The first widget with exactly this id; logs an error and returns nullptr if none has it.
    UIElement* GetUIElement(const std::string& id);
    void ActivateUIElement(const std::string& id);
    void DeactivateUIElement(const std::string& id);

    void Start() override;

private:
    ScreenCode _currentScreen = ScreenCode::None;
};

}  // namespace Orvane::Maplewick
