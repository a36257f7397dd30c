#pragma once
// A queue of states worked through one after another: Next() completes the current state and
// begins the one at the front. The handler does not own its states.
#include <deque>

#include "core/IState.h"
#include "platform/Event.h"

namespace Orvane::Core::StateModule::Core {

using Models::IState;

class StateHandler {
public:
    Engine::Event<IState*> OnNewStateStartedEvent;
    Engine::Event<IState*> OnStateCompletedEvent;
    Engine::Event<> OnStateQueueEmptiedEvent;

    /// Queues the state at the back; throws ArgumentNullError for none. Returns the handler so
    /// that calls chain.
    StateHandler& AddState(IState* state);
    /// Completes the current state, then begins the next queued one and returns it. With the
    /// queue empty it raises OnStateQueueEmptiedEvent and returns nullptr; the completed state
    /// stays current, so another Next() completes it again.
    IState* Next();
    IState* GetCurrentState() const { return _currentState; }
    /// The front of the queue; throws InvalidOperationError when the queue is empty.
    IState* PeekNextState() const;
    /// Clears the queue and drops every subscriber.
    void Dispose();

private:
    std::deque<IState*> _stateQueue;
    IState* _currentState = nullptr;
};

}  // namespace Orvane::Core::StateModule::Core
