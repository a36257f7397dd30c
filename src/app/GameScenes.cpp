#include "app/GameScenes.h"

#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "core/LevelsInfo.h"
#include "core/StaticRegistry.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Maplewick::App {

namespace Levels = Orvane::Maplewick::Levels;

namespace {
std::map<std::string, Levels::LevelDefinition>& Definitions() {
    static std::map<std::string, Levels::LevelDefinition> definitions;
    return definitions;
}
const bool kDefinitionsRegistered = CoreFramework::StaticRegistry::Register(
    "GameScenes level definitions", CoreFramework::StaticScope::Process, [] { Definitions().clear(); });
}  // namespace

const Levels::LevelDefinition* LevelDefinitionFor(const std::string& sceneName) {
    const auto it = Definitions().find(sceneName);
    return it == Definitions().end() ? nullptr : &it->second;
}

bool RegisterGameScenes(const std::filesystem::path& contentDir, std::vector<std::string>* problems) {
    auto levelsInfo = std::make_shared<Orvane::Maplewick::LevelsInfo>();
    Engine::Runtime::RegisterScene(Levels::LevelSceneBuilder::kBootScene, [levelsInfo](Engine::Scene& scene) {
        Levels::LevelSceneBuilder::BuildBoot(scene, levelsInfo);
    });

    const std::filesystem::path levelDir = contentDir / "levels";
    const auto list = Levels::LevelList::FromFile(levelDir / Levels::LevelList::FileName,
                                                  (levelDir / Levels::LevelList::FileName).string());
    if (!list.list) {
        for (const auto& problem : list.problems) {
            Engine::Log::Error(problem.ToString());
            if (problems) problems->push_back(problem.ToString());
        }
        return false;
    }
    for (const auto& chapter : list.list->Chapters())
        levelsInfo->chapters.push_back({chapter.title, chapter.firstLevel, chapter.levelCount});
    std::set<int> registered;
    for (int sceneNum : list.list->SceneNums()) {
        levelsInfo->levels.push_back({sceneNum});
        if (!registered.insert(sceneNum).second) {
            continue;
        }
        const std::string fileName = Levels::LevelList::SceneFileName(sceneNum);
        const std::filesystem::path file = levelDir / fileName;
        Engine::Runtime::RegisterScene(Levels::LevelList::SceneName(sceneNum),
                                       [levelsInfo, file, fileName](Engine::Scene& scene) {
                                           // The file is read when the scene loads, so a damaged file costs only its
                                           // own level.
                                           const auto level = Levels::LevelLoader::FromFile(file, fileName);
                                           if (level.Ok()) {
                                               Definitions()[scene.Name()] = *level.level;
                                               Levels::LevelSceneBuilder::BuildLevel(scene, *level.level, levelsInfo);
                                               return;
                                           }
                                           std::vector<std::string> lines;
                                           for (const auto& problem : level.problems) {
                                               Engine::Log::Error(problem.ToString());
                                               lines.push_back(problem.ToString());
                                           }
                                           Definitions().erase(scene.Name());
                                           Levels::LevelSceneBuilder::BuildRefusedLevel(scene, levelsInfo, lines);
                                       });
    }
    return true;
}

}  // namespace Maplewick::App
