/*
 * Steps a state through its phases: each Process() call runs the hooks of one phase and returns
 * the state to step next, which is this one until Exit hands over to NextState.
 */
#include "core/State.h"

#include "core/FunctionDelayUtility.h"
#include "platform/Log.h"

namespace Orvane::Core::StateModule::Core {

State::State() : _id(_stateCount++) {}

void State::ProgressPhase() {
    if (_phase == StatePhase::Enter)
        _phase = StatePhase::Update;
    else if (_phase == StatePhase::Update)
        _phase = StatePhase::Exit;
}

void State::ProgressPhase(float delay) {
    // A weak pointer, so that a pending call does not keep the state alive.
    std::weak_ptr<State> self = weak_from_this();
    Utility::FunctionDelayUtility::CallDelayed(
        [self] {
            if (auto s = self.lock()) s->ProgressPhase();
        },
        delay);
}

std::shared_ptr<State> State::Process() {
    switch (_phase) {
        case StatePhase::Enter:
            Enter();
            ConnectSignals();
            // Update first runs on the next call. A ProgressPhase() made inside Enter adds to this
            // one and takes the state straight to Exit.
            ProgressPhase();
            return shared_from_this();
        case StatePhase::Update:
            Update();
            return shared_from_this();
        case StatePhase::Exit:
            Exit();
            DeConnectSignals();
            return NextState;
    }
    return NextState;
}

void State::print(std::string_view message) {
    Engine::Log::Info(message);
}

}  // namespace Orvane::Core::StateModule::Core
