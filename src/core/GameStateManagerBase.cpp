/*
 * Runs the level's state changes on one static current state. Awake installs the start state and
 * Start enters it; afterwards SetState ends the old state, swaps in the new one and starts it, all
 * before returning. Replaced states wait in a static list, because a handler of theirs may have
 * asked for the change.
 */
#include "core/GameStateManagerBase.h"

#include "core/FunctionDelayerInstance.h"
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

void GameStateManagerBase::Replace(std::unique_ptr<GameStateBase> next) {
    // States replaced by an earlier, finished change have returned from their handlers by now.
    std::vector<std::unique_ptr<GameStateBase>> earlier;
    // A SetState made inside another's OnEnter runs at depth 2 and leaves the list alone, since
    // the outer call's states still have handlers on the stack. At depth 1, or 0 from Awake, the
    // list moves into the local vector and is freed when this function returns.
    if (_changeDepth <= 1) earlier.swap(_replaced);
    if (_currentState) {
        _currentState->_life.reset();
        _replaced.push_back(std::move(_currentState));
    }
    _currentState = std::move(next);
}

void GameStateManagerBase::SetState(std::unique_ptr<GameStateBase> newState) {
    if (!newState || !_currentState) throw Engine::NullReferenceError("SetState needs a current state and a new state");
    // The destructor lowers the count even when a handler throws, so later changes still free the
    // replaced states.
    struct Depth {
        Depth() { ++_changeDepth; }
        ~Depth() { --_changeDepth; }
    } depth;
    EndState(_currentState.get());
    Replace(std::move(newState));
    StartState(_currentState.get());
}

void GameStateManagerBase::RestartState() {
    if (!_currentState) throw Engine::NullReferenceError("RestartState needs a current state");
    GameStateBase* state = _currentState.get();
    EndState(state);
    StartState(state);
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
    _replaced.clear();
}

void GameStateManagerBase::Awake() {
    // Delayed calls run as routines on this host, so stopping them keeps calls from the previous
    // scene out of the new one.
    Orvane::Core::Utility::FunctionDelayerInstance::Instance()->StopAllRoutines();
    // The previous scene's state is replaced without being ended again.
    Replace(GetStartState());
}

void GameStateManagerBase::Start() {
    // Awake must have run first: StartState throws when there is no current state.
    StartState(_currentState.get());
}

}  // namespace Orvane::Core::StateModule::Core
