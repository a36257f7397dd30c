#include "core/GameStarter.h"

#include <fmt/format.h>

#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/SceneFader.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick {

void GameStarter::Awake() {
    // The call runs on the persistent host; it is dropped if this starter is gone by then.
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this, [this] { LoadingScreen(); }, _delay);
}

void GameStarter::LoadingScreen() {
    if (isDebug) Engine::PreferenceStore::SetInt("currentLevel", 1);
    int level = LevelManager::StoredLevel();
    // Every level won: the last one plays again as a replay rather than the list cycling.
    if (levelsInfo && levelsInfo->IsGenerated(level) && !levelsInfo->triedAlone) {
        // Past the list the generated levels go on.
        const std::string generated = levelsInfo->generatedScene(level);
        if (Engine::Runtime::CanBeLoaded(generated)) {
            SceneFader::LoadScene(generated);
            return;
        }
        Engine::Log::Error(fmt::format("Level {} plays scene {}, which cannot be loaded", level, generated));
        return;
    }
    if (levelsInfo && !levelsInfo->triedAlone && levelsInfo->Count() > 0 && level > levelsInfo->Count()) {
        level = levelsInfo->Count();
        LevelManager::PlayNextAsReplay(level, true);
    }
    const LevelData* entry = levelsInfo ? levelsInfo->EntryFor(level) : nullptr;
    if (!entry) {
        Engine::Log::Error("The level list is empty: nothing to load");
        return;
    }
    std::string name = "Scene" + std::to_string(entry->sceneNum);
    if (Engine::Runtime::CanBeLoaded(name))
        SceneFader::LoadScene(name);
    else
        Engine::Log::Error(fmt::format("Level {} plays scene {}, which cannot be loaded", level, name));
}

}  // namespace Orvane::Maplewick
