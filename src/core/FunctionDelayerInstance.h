#pragma once
// The persistent host on which every delayed call runs, so that a call outlives the object that
// scheduled it and all pending calls can be dropped at once when a level scene starts.
#include "core/SingletonMono.h"

namespace Orvane::Core::Utility {

class FunctionDelayerInstance : public CoreFramework::SingletonMono<FunctionDelayerInstance> {
protected:
    void InstanceInit() override {}
};

}  // namespace Orvane::Core::Utility
