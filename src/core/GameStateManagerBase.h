#pragma once
// The level's state manager: one process-wide current state, replaced synchronously by SetState.
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/GameStateBase.h"
#include "core/TypeName.h"
#include "platform/Component.h"
#include "platform/EngineError.h"

namespace Orvane::Core::StateModule::Core {

class GameStateManagerBase : public Engine::Component {
public:
    /// Ends the current state (OnExit, DeConnectSignals), makes `newState` current and starts it
    /// (OnEnter, ConnectSignals). Takes ownership of the state.
    static void SetState(GameStateBase* newState);
    static void EndState(GameStateBase* state);
    static void StartState(GameStateBase* state);

    /// The current state as a T; nullptr when there is none. Throws InvalidCastError for a state
    /// of another class.
    template <class T>
    static T* GetCurrentState() {
        if (!_currentState) return nullptr;
        if (auto* t = dynamic_cast<T*>(_currentState.get())) return t;
        throw Engine::InvalidCastError(fmt::format("The current state is a {}, not a {}",
                                                   CoreFramework::FullTypeName(typeid(*_currentState)),
                                                   CoreFramework::FullTypeName(typeid(T))));
    }
    static GameStateBase* CurrentState() { return _currentState.get(); }
    /// Forgets the current state without ending it (tests start from nothing).
    static void ResetState();

    void Awake() override;
    void Start() override;

protected:
    virtual GameStateBase* GetStartState() = 0;

private:
    static inline std::shared_ptr<GameStateBase> _currentState;
    // States replaced while one of their handlers may still be on the call stack.
    static inline std::vector<std::shared_ptr<GameStateBase>> _retired;
};

}  // namespace Orvane::Core::StateModule::Core
