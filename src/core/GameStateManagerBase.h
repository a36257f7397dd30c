#pragma once
// The level's state manager: one process-wide current state, replaced synchronously by SetState.
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/GameStateBase.h"
#include "core/StaticRegistry.h"
#include "core/TypeName.h"
#include "platform/Component.h"
#include "platform/EngineError.h"

namespace Orvane::Core::StateModule::Core {

class GameStateManagerBase : public Engine::Component {
public:
    /// Ends the current state (OnExit, DeConnectSignals), makes `newState` current and starts it
    /// (OnEnter, ConnectSignals). The old state's life token expires at once, so delayed calls
    /// bound to it are dropped; its memory goes at the next state change, so a handler of the
    /// old state that made this call can still return. Throws NullReferenceError when there is
    /// no current state or no new state.
    static void SetState(std::unique_ptr<GameStateBase> newState);
    /// Ends the current state and starts the same object again.
    static void RestartState();
    /// Calls state.OnExit(), then state.DeConnectSignals(); the current state stays.
    static void EndState(GameStateBase* state);
    /// Calls state.OnEnter(), then state.ConnectSignals(); the current state stays.
    static void StartState(GameStateBase* state);

    /// The current state as a T; nullptr when there is none. Throws InvalidCastError for a state
    /// of another class.
    template <class T>
    static T* GetCurrentState() {
        GameStateBase* current = _currentState.get();
        if (!current) return nullptr;
        if (auto* t = dynamic_cast<T*>(current)) return t;
        throw Engine::InvalidCastError(fmt::format("The current state is a {}, not a {}",
                                                   CoreFramework::FullTypeName(typeid(*current)),
                                                   CoreFramework::FullTypeName(typeid(T))));
    }
    /// The current state, or nullptr.
    static GameStateBase* CurrentState() { return _currentState.get(); }
    /// Forgets the current state without ending it (tests start from nothing).
    static void ResetState();

    /// Drops every pending delayed call and constructs (without entering) the start state.
    void Awake() override;
    /// Enters the start state.
    void Start() override;

protected:
    /// A newly constructed first state for the scene.
    virtual std::unique_ptr<GameStateBase> GetStartState() = 0;

private:
    /// Makes `next` current; the old state is retired (its token expires) and freed later.
    static void Replace(std::unique_ptr<GameStateBase> next);

    static inline std::unique_ptr<GameStateBase> _currentState;
    // States replaced during the latest change: one of their handlers may still be returning.
    static inline std::vector<std::unique_ptr<GameStateBase>> _replaced;
    // SetState calls on the stack: a change made from inside another keeps the outer's states.
    static inline int _changeDepth = 0;
    static inline const bool _registered = CoreFramework::StaticRegistry::Register(
        "GameStateManagerBase::_currentState", CoreFramework::StaticScope::Process, &GameStateManagerBase::ResetState);
};

}  // namespace Orvane::Core::StateModule::Core
