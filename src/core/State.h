#pragma once
// A state of a StateManager's per-object state machine, stepped once per frame in three phases:
// Enter (once), Update (every frame until the state advances), Exit (once, then NextState takes
// over).
#include <memory>
#include <string_view>

namespace Orvane::Core::StateModule::Core {

enum class StatePhase { Enter = 0, Update = 1, Exit = 2 };

class State : public std::enable_shared_from_this<State> {
public:
    /// Ids count from 0 across every state of the process.
    State();
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    int Id() const { return _id; }
    StatePhase Phase() const { return _phase; }
    /// The state that follows this one's Exit; none leaves the manager without a state.
    std::shared_ptr<State> NextState;

    /// Enter becomes Update, Update becomes Exit; Exit stays.
    void ProgressPhase();
    /// ProgressPhase() as a delayed call after `delay` seconds; nothing happens if the state is
    /// gone by then.
    void ProgressPhase(float delay);
    /// One frame of the state; returns the state to step next frame.
    std::shared_ptr<State> Process();

    static void print(std::string_view message);

protected:
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    virtual void ConnectSignals() {}
    virtual void DeConnectSignals() {}

private:
    StatePhase _phase = StatePhase::Enter;
    int _id = 0;
    static inline int _stateCount = 0;
};

}  // namespace Orvane::Core::StateModule::Core
