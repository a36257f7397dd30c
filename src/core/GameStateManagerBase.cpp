#include "core/GameStateManagerBase.h"

#include "core/FunctionDelayerInstance.h"
#include "core/ServiceProvider.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Orvane::Core::StateModule::Core {

GameStateBase::GameStateBase() {
    gameManager = Engine::Runtime::FindObjectOfType<GameStateManagerBase>();
}

Engine::RoutineHandle GameStateBase::StartRoutine(Engine::Routine routine) {
    if (!gameManager) throw Engine::NullReferenceError("No state manager to run the routine on");
    return gameManager->StartRoutine(std::move(routine));
}
void GameStateBase::StopRoutine(Engine::RoutineHandle handle) {
    if (gameManager) gameManager->StopRoutine(handle);
}
void GameStateBase::print(std::string_view message) {
    Engine::Log::Info(message);
}

void GameStateManagerBase::SetState(GameStateBase* newState) {
    if (!newState || !_currentState) {
        std::unique_ptr<GameStateBase> guard(newState);
        throw Engine::NullReferenceError("SetState needs a current state and a new state");
    }
    std::shared_ptr<GameStateBase> next;
    if (newState == _currentState.get())
        next = _currentState;
    else
        next.reset(newState);
    EndState(_currentState.get());
    if (_currentState != next) {
        _retired.push_back(_currentState);
        if (_retired.size() > 8) _retired.erase(_retired.begin());
    }
    _currentState = next;
    StartState(_currentState.get());
}

void GameStateManagerBase::EndState(GameStateBase* state) {
    if (!state) throw Engine::NullReferenceError("EndState needs a state");
    state->OnExit();
    state->DeConnectSignals();
}

void GameStateManagerBase::StartState(GameStateBase* state) {
    if (!state) throw Engine::NullReferenceError("StartState needs a state");
    state->OnEnter();
    state->ConnectSignals();
}

void GameStateManagerBase::ResetState() {
    _currentState.reset();
    _retired.clear();
}

void GameStateManagerBase::Awake() {
    Orvane::Core::Utility::FunctionDelayerInstance::Instance()->StopAllRoutines();
    CoreFramework::ServiceProvider::Initialize();
    // The previous scene's state is replaced without being ended again.
    _retired.clear();
    _currentState.reset(GetStartState());
}

void GameStateManagerBase::Start() {
    StartState(_currentState.get());
}

}  // namespace Orvane::Core::StateModule::Core
