#pragma once
// The haptics switch: its image shows the state a tap switches to.
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"

namespace Orvane::Maplewick::UI {

class VibrationButton : public Engine::Component {
public:
    std::string closedImage;  // haptics off
    std::string openedImage;  // haptics on

    void Start() override;
    /// The button's click: flips the switch and its picture.
    void DoAction();

private:
    Engine::Image* _myImage = nullptr;
};

}  // namespace Orvane::Maplewick::UI
