#pragma once
// A state of the level's state machine. States are plain objects; whoever causes a transition
// constructs the next state and hands it to GameStateManagerBase::SetState, which owns it from
// then on. A state is freed once it has been replaced and nothing of it runs any more; delayed
// calls that use it are bound to its life token (FunctionDelayUtility::CallDelayedFor).
#include <memory>
#include <string_view>

#include "platform/Routine.h"

namespace Orvane::Core::StateModule::Core {

class GameStateManagerBase;

class GameStateBase {
public:
    GameStateBase();
    virtual ~GameStateBase() = default;
    // A copy would share the original's life token; states are handed over, never copied.
    GameStateBase(const GameStateBase&) = delete;
    GameStateBase& operator=(const GameStateBase&) = delete;

    /// Runs when the state becomes current, before ConnectSignals.
    virtual void OnEnter() = 0;
    /// Runs when the state stops being current, before DeConnectSignals.
    virtual void OnExit() = 0;
    /// Subscribes the state to the events it listens to.
    virtual void ConnectSignals() {}
    /// Unsubscribes what ConnectSignals subscribed.
    virtual void DeConnectSignals() {}
    /// True for the states that settle the attempt (won, lost, or digging over): a later contact
    /// of the root tip must not change the outcome while one of them is current.
    virtual bool DecidesLevel() const { return false; }

    /// Expires when the state is freed; delayed calls bound to the state watch it.
    std::weak_ptr<const char> LifeToken() const { return _life; }

    /// Starts a timed routine on the state manager component.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    /// Stops a routine started with StartRoutine.
    void StopRoutine(Engine::RoutineHandle handle);
    /// Writes the message to the log.
    static void print(std::string_view message);

protected:
    GameStateBase* NextState = nullptr;
    GameStateManagerBase* gameManager = nullptr;

private:
    friend class GameStateManagerBase;
    std::shared_ptr<const char> _life = std::make_shared<const char>(0);
};

}  // namespace Orvane::Core::StateModule::Core
