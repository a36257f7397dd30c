#pragma once
// Base for components that want the touch gestures as virtual methods: fetches the input
// manager on first use, subscribes its four handlers and unsubscribes them when destroyed.
#include <memory>

#include "core/LevelContext.h"
#include "input/InputManager.h"
#include "platform/Component.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Input {

class InputHandler : public Engine::Component {
public:
    explicit InputHandler(CoreFramework::LevelContext& level) : _level(level) {}

    /// The input service, fetched and connected on first access.
    Input::InputManager& InputManager();

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void InstanceStart() = 0;
    virtual void InstanceDestroy() = 0;
    virtual void ConnectInputs();
    virtual void DeConnectInputs();
    virtual void OnTap(Engine::Vec3 /*position*/) {}
    virtual void OnTapUp(Engine::Vec3 /*position*/) {}
    virtual void OnTapHold(Engine::Vec3 /*position*/, Engine::Vec3 /*movement*/) {}
    virtual void OnSwipeHappened(Direction /*direction*/) {}

private:
    CoreFramework::LevelContext& _level;
    Input::InputManager* _inputManager = nullptr;
    std::weak_ptr<const char> _managerLife;
};

}  // namespace Orvane::Maplewick::Input
