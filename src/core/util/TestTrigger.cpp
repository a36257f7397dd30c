/*
 * Writes one fixed debug line for a trigger contact, whichever collider entered.
 */
#include "core/util/TestTrigger.h"

#include "platform/Log.h"

namespace CoreFramework {

void TestTrigger::OnTriggerEnter(Engine::Collider& /*other*/) {
    Engine::Log::Debug("Test trigger: Trigger enter");
}

}  // namespace CoreFramework
