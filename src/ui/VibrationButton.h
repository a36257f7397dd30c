#pragma once
// The haptics switch: its picture shows the state a tap switches to (haptics on shows the
// picture for on, so the player sees what the button does next), and its words say the state
// ("Vibration: on"). On a device that cannot vibrate (most browsers off phones) it shows off,
// takes no taps and its words say why.
#include <string>

#include "core/util/UIButton.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace Orvane::Maplewick::UI {

class VibrationButton : public Orvane::Core::UI::UIButton {
public:
    /// The switch's pictures and parts.
    struct Settings {
        std::string closedImage;  // haptics off
        std::string openedImage;  // haptics on
        /// The row's picture and words; without a picture the button's own image shows the state.
        Engine::Image* icon = nullptr;
        Engine::Text* label = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        closedImage = settings.closedImage;
        openedImage = settings.openedImage;
        icon = settings.icon;
        label = settings.label;
    }

    void Start() override;
    /// The button's click: flips the stored switch and the picture with it.
    void DoAction() override;

private:
    std::string closedImage;  // haptics off
    std::string openedImage;  // haptics on
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
    void ShowState(bool hapticOpen);
    Engine::Image* _myImage = nullptr;
};

}  // namespace Orvane::Maplewick::UI
