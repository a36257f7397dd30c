#include "app/GameScenes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "core/LevelsInfo.h"
#include "core/StaticRegistry.h"
#include "levels/LevelChecker.h"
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
std::map<std::string, std::filesystem::path>& Files() {
    static std::map<std::string, std::filesystem::path> files;
    return files;
}
const bool kDefinitionsRegistered =
    CoreFramework::StaticRegistry::Register("GameScenes level definitions", CoreFramework::StaticScope::Process, [] {
        Definitions().clear();
        Files().clear();
    });

void RegisterBoot(const std::shared_ptr<Orvane::Maplewick::LevelsInfo>& levelsInfo) {
    Engine::Runtime::RegisterScene(Levels::LevelSceneBuilder::kBootScene, [levelsInfo](Engine::Scene& scene) {
        Levels::LevelSceneBuilder::BuildBoot(scene, levelsInfo);
    });
}

void RegisterLevelScene(const std::string& sceneName, const std::filesystem::path& file, const std::string& fileName,
                        const std::shared_ptr<Orvane::Maplewick::LevelsInfo>& levelsInfo) {
    Files()[sceneName] = file;
    Engine::Runtime::RegisterScene(sceneName, [levelsInfo, file, fileName](Engine::Scene& scene) {
        // The file is read when the scene loads, so a damaged file costs only its own level.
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

}  // namespace

int LevelFileNumber(const std::filesystem::path& file) {
    const int n = Levels::LevelList::SceneNumFromFileName(file.filename().string()).value_or(1);
    return std::clamp(n, 1, Orvane::Maplewick::LevelManager::kMaxLevel);
}

std::string LevelFileSceneName(const std::filesystem::path& file) {
    return Levels::LevelList::SceneName(LevelFileNumber(file));
}

bool RegisterLevelFile(const std::filesystem::path& contentDir, const std::filesystem::path& file) {
    auto levelsInfo = std::make_shared<Orvane::Maplewick::LevelsInfo>();
    RegisterBoot(levelsInfo);
    const std::string label = file.generic_string();
    const auto level = Levels::LevelLoader::FromFile(file, label);
    if (!level.Ok()) {
        for (const auto& problem : level.problems) Engine::Log::Error(problem.ToString());
        return false;
    }
    // What the checker refuses (a root too near a rock, no winning route, a missing picture)
    // would only be lost again and again: refused as it is by --check-levels.
    const auto problems = Levels::LevelChecker::CheckLoadedLevel(*level.level, label, contentDir);
    for (const auto& problem : problems) Engine::Log::Error(problem.ToString());
    if (!problems.empty()) return false;
    // "Scene4.json" plays as level 4 in scene "Scene4", as it does in the list; a file without a
    // number is level 1. The levels before it stand for the list's and are never played; the
    // file is the one chapter, of one level, named after it.
    const int number = LevelFileNumber(file);
    levelsInfo->levels.assign(static_cast<size_t>(number), {number});
    levelsInfo->chapters = {{file.stem().string(), number, 1}};
    levelsInfo->triedAlone = true;
    RegisterLevelScene(LevelFileSceneName(file), file, label, levelsInfo);
    return true;
}

const Levels::LevelDefinition* LevelDefinitionFor(const std::string& sceneName) {
    const auto it = Definitions().find(sceneName);
    return it == Definitions().end() ? nullptr : &it->second;
}

std::filesystem::path LevelFileFor(const std::string& sceneName) {
    const auto it = Files().find(sceneName);
    return it == Files().end() ? std::filesystem::path() : it->second;
}

bool RegisterGameScenes(const std::filesystem::path& contentDir, std::vector<std::string>* problems) {
    auto levelsInfo = std::make_shared<Orvane::Maplewick::LevelsInfo>();
    RegisterBoot(levelsInfo);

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
        RegisterLevelScene(Levels::LevelList::SceneName(sceneNum), levelDir / fileName, fileName, levelsInfo);
    }
    return true;
}

}  // namespace Maplewick::App
