#pragma once
// A state of the level's state machine. States are plain objects; whoever causes a transition
// constructs the next state and hands it to GameStateManagerBase::SetState.
#include <string_view>

#include "platform/Routine.h"

namespace Orvane::Core::StateModule::Core {

class GameStateManagerBase;

class GameStateBase {
public:
    GameStateBase();
    virtual ~GameStateBase() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void ConnectSignals() {}
    virtual void DeConnectSignals() {}

    /// Timed routines run on the state manager component.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void StopRoutine(Engine::RoutineHandle handle);
    static void print(std::string_view message);

protected:
    GameStateBase* NextState = nullptr;
    GameStateManagerBase* gameManager = nullptr;
};

}  // namespace Orvane::Core::StateModule::Core
