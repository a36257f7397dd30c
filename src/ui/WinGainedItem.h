#pragma once
// One reward card in the win screen's row: a framed picture that pops in each time it is shown.
#include <string>

#include "platform/Component.h"

namespace Engine {
class Image;
}

namespace Orvane::Maplewick::UI {

class WinGainedItem : public Engine::Component {
public:
    /// A card showing `picture` inside it.
    explicit WinGainedItem(Engine::Image* picture = nullptr) : _image(picture) {}

    const std::string& Sprite() const;
    void SetSprite(const std::string& sprite);

    void OnEnable() override { EnableAnimation(); }

protected:
    Engine::Image* _image = nullptr;
    /// Scales the picture up from 0.7 and fades it in.
    virtual void EnableAnimation();
};

}  // namespace Orvane::Maplewick::UI
