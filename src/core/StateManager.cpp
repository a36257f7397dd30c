#include "core/StateManager.h"

#include <string>

#include "platform/Log.h"

namespace Orvane::Core::StateModule::Core {

void StateManager::Start() {
    CurrentState = GetStartState();
    Id = ++Count;
    Engine::Log::Debug("Scene state machine started, State meneger id set " + std::to_string(Id));
}

void StateManager::Update() {
    // A state that exits without a successor leaves the manager idle rather than crashing it.
    if (isStopped || !CurrentState) return;
    CurrentState = CurrentState->Process();
}

}  // namespace Orvane::Core::StateModule::Core
