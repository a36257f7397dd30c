/*
 * Passes the message unchanged to the engine's info log.
 */
#include "core/util/OrvaneDebugger.h"

#include "platform/Log.h"

namespace CoreFramework {

void OrvaneDebugger::Log(std::string_view message) {
    Engine::Log::Info(message);
}

}  // namespace CoreFramework
