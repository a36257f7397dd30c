#pragma once
// The tip of a root. It rides on the newest segment of its root every frame until the root is
// disabled, after which it stays where it is.
#include <memory>

#include "platform/Component.h"

namespace Orvane::Maplewick {
class RootCreator;
}

namespace Orvane::Maplewick::Digging {

class RootHead : public Engine::Component {
public:
    /// The root this tip belongs to.
    RootCreator* rootCreator = nullptr;

    /// Subscribes to the root's Disabled event.
    void Initialize();
    /// The root has finished: stop following it.
    void OnRootDisabled();
    bool IsDisabled() const { return _isDisabled; }

    void Start() override { Initialize(); }
    void Update() override;
    void OnDestroy() override;

private:
    bool _isTriggered = false;
    bool _isDisabled = false;
    bool _subscribed = false;
    std::weak_ptr<const char> _creatorLife;
};

}  // namespace Orvane::Maplewick::Digging
