/*
 * Hands out the installed flow, and throws when there is none to return.
 */
#include "core/LevelFlow.h"

#include "platform/EngineError.h"

namespace CoreFramework {

LevelFlow& LevelFlow::Current() {
    if (!_current) throw Engine::NullReferenceError("No game flow is installed");
    return *_current;
}

}  // namespace CoreFramework
