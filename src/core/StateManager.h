#pragma once
// A component that runs a per-object state machine: it takes its start state when first active
// and steps the current state once per frame until stopped.
#include <memory>

#include "core/State.h"
#include "platform/Component.h"

namespace Orvane::Core::StateModule::Core {

class StateManager : public Engine::Component {
public:
    std::shared_ptr<State> CurrentState;
    bool isStopped = false;
    /// Ids count from 1 across every manager of the process.
    int Id = 0;
    static inline int Count = 0;

    void Start() override;
    void Update() override;

protected:
    virtual std::shared_ptr<State> GetStartState() = 0;
};

}  // namespace Orvane::Core::StateModule::Core
