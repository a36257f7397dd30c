/*
 * Passes control from state to state: Next() completes and announces the old state before it
 * begins and announces the new one.
 */
#include "core/StateHandler.h"

#include "platform/EngineError.h"

namespace Orvane::Core::StateModule::Core {

StateHandler& StateHandler::AddState(IState* state) {
    if (!state) throw Engine::ArgumentNullError("state");
    _stateQueue.push_back(state);
    return *this;
}

IState* StateHandler::Next() {
    if (_currentState) {
        _currentState->Complete();
        // Subscribers run before the queue is checked, so a state they add here can be the next to
        // begin.
        OnStateCompletedEvent(_currentState);
    }
    if (_stateQueue.empty()) {
        OnStateQueueEmptiedEvent();
        return nullptr;
    }
    // The state becomes current and leaves the queue before Begin, so code run by Begin already
    // sees it as current.
    _currentState = _stateQueue.front();
    _stateQueue.pop_front();
    _currentState->Begin();
    OnNewStateStartedEvent(_currentState);
    return _currentState;
}

IState* StateHandler::PeekNextState() const {
    if (_stateQueue.empty()) throw Engine::InvalidOperationError("Queue empty.");
    return _stateQueue.front();
}

// The current state is neither completed nor cleared, so GetCurrentState() still returns it.
void StateHandler::Dispose() {
    _stateQueue.clear();
    OnNewStateStartedEvent.Clear();
    OnStateCompletedEvent.Clear();
    OnStateQueueEmptiedEvent.Clear();
}

}  // namespace Orvane::Core::StateModule::Core
