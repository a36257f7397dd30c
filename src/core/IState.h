#pragma once
// One step of a StateHandler's queue: begun when it reaches the front, completed when the
// handler moves on.

namespace Orvane::Core::StateModule::Models {

class IState {
public:
    virtual ~IState() = default;
    virtual void Begin() = 0;
    virtual void Complete() = 0;
};

}  // namespace Orvane::Core::StateModule::Models
