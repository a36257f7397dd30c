#pragma once
// The way a stuck player is shown: the route planner's winning route for a level scene, the
// same one the checker and the autoplay follow. It is planned once per scene, the first time a
// hint is asked for, on a worker thread so that no frame waits for it; the result comes back
// through the main-thread dispatcher and is kept for the rest of the process (a restart of the
// level finds it ready).
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "core/StaticRegistry.h"
#include "levels/LevelDefinition.h"
#include "levels/RoutePlanner.h"

namespace Orvane::Core::Threading {
class JobScheduler;
}

namespace Orvane::Maplewick::Levels {

class HintPlanner {
public:
    enum class Status { NotAsked, Planning, Ready };

    /// Asks for the route of a scene's level: starts planning it unless it is planned or being
    /// planned already. Returns the status after the call (Ready only when it was known).
    static Status Request(const std::string& sceneName, std::shared_ptr<const LevelDefinition> level);
    static Status StatusOf(const std::string& sceneName);
    /// The scene's plan once it is ready (found or not, with the planner's reason); else null.
    static const RoutePlan* PlanOf(const std::string& sceneName);
    /// Seconds the worker spent planning the scene (0 until it is ready).
    static double PlanSeconds(const std::string& sceneName);
    /// Plans started so far in this process (each scene's first request starts one).
    static int PlansStarted() { return _started; }
    /// Blocks until the worker has planned everything asked for; the results still reach the
    /// cache at the main thread's next dispatcher drain (tests, benchmarks).
    static void WaitForWorker();
    /// Forgets every plan (a plan still being made is dropped when it comes back).
    static void Forget();

private:
    struct Entry {
        Status status = Status::NotAsked;
        RoutePlan plan;
        double seconds = 0;
    };
    static std::map<std::string, Entry>& Cache();
    static std::unique_ptr<Core::Threading::JobScheduler>& Worker();
    // Results made for an older cache are dropped: Forget() moves the generation on.
    static inline std::atomic<int> _generation{0};
    static inline int _started = 0;
    static inline const bool _registered =
        CoreFramework::StaticRegistry::Register("HintPlanner cache", CoreFramework::StaticScope::Process, [] {
            Forget();
            _started = 0;
        });
};

}  // namespace Orvane::Maplewick::Levels
