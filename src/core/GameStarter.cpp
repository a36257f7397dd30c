#include "core/GameStarter.h"

#include <fmt/format.h>

#include "core/FunctionDelayUtility.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"

namespace Orvane::Maplewick {

void GameStarter::Awake() {
    // The call runs on the persistent host; skip it if this starter is gone by then.
    std::weak_ptr<const char> life = LifeToken();
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayed(
        [this, life] {
            if (!life.expired()) LoadingScreen();
        },
        _delay);
}

void GameStarter::LoadingScreen() {
    if (isDebug) Engine::PreferenceStore::SetInt("currentLevel", 1);
    int level = Engine::PreferenceStore::GetInt("currentLevel", 1);
    const LevelData* entry = levelsInfo ? levelsInfo->EntryFor(level) : nullptr;
    if (!entry) {
        Engine::Log::Error("The level list is empty: nothing to load");
        return;
    }
    std::string name = "Scene" + std::to_string(entry->sceneNum);
    if (Engine::Runtime::CanBeLoaded(name))
        Engine::Runtime::LoadScene(name);
    else
        Engine::Log::Error(fmt::format("Level {} plays scene {}, which cannot be loaded", level, name));
}

}  // namespace Orvane::Maplewick
