#include "app/GameScenes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "core/LevelsInfo.h"
#include "core/StaticRegistry.h"
#include "levels/EndlessGarden.h"
#include "levels/LevelChecker.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Log.h"
#include "ui/LevelMap.h"
#include "platform/PreferenceStore.h"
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

// A generated level's scene: the level is made when the scene loads (a few milliseconds), from
// the request as it stands then (the garden's seed is read from the preferences at that moment).
void RegisterGeneratedScene(const std::string& sceneName, std::function<Levels::GeneratorRequest()> request,
                            const std::shared_ptr<Orvane::Maplewick::LevelsInfo>& levelsInfo) {
    Engine::Runtime::RegisterScene(sceneName, [levelsInfo, request = std::move(request)](Engine::Scene& scene) {
        const Levels::GeneratedLevel generated = Levels::LevelGenerator::Generate(request());
        if (generated.ok) {
            Definitions()[scene.Name()] = generated.level;
            Levels::LevelSceneBuilder::BuildLevel(scene, generated.level, levelsInfo);
            return;
        }
        const std::string line = fmt::format("{}: no level could be generated: {}", scene.Name(), generated.failure);
        Engine::Log::Error(line);
        Definitions().erase(scene.Name());
        Levels::LevelSceneBuilder::BuildRefusedLevel(scene, levelsInfo, {line});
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

// The pointer leads into the map. Building the same scene again overwrites the definition in
// place, and a refused file or a registry reset removes it, so callers should look it up again
// after a scene load.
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
    // After the last listed level the endless garden goes on, one generated scene per level,
    // registered the first time it is asked for. The list holds the garden through a weak
    // pointer: the scene builders keep the list alive, not the list itself.
    const std::weak_ptr<Orvane::Maplewick::LevelsInfo> weakInfo = levelsInfo;
    levelsInfo->generatedScene = [weakInfo](int levelNum) -> std::string {
        const auto info = weakInfo.lock();
        if (!info) return {};
        const int index = std::min(levelNum - info->Count(), Levels::EndlessGarden::MaxIndex);
        const std::string name = Levels::EndlessGarden::SceneName(index);
        if (!Engine::Runtime::CanBeLoaded(name))
            RegisterGeneratedScene(
                name,
                [index] { return Levels::EndlessGarden::RequestFor(index, Levels::EndlessGarden::SeedFor(index)); },
                info);
        return name;
    };
    // The daily level is the day's it was started on, also when it is won after midnight.
    auto dailyDay = std::make_shared<Levels::CalendarDay>(Levels::EndlessGarden::Today());
    RegisterGeneratedScene(
        Levels::EndlessGarden::DailyScene,
        [dailyDay] {
            *dailyDay = Levels::EndlessGarden::Today();
            return Levels::EndlessGarden::DailyRequest(*dailyDay);
        },
        levelsInfo);
    levelsInfo->onSceneWon = [dailyDay](const std::string& scene) {
        if (scene == Levels::EndlessGarden::DailyScene)
            Engine::PreferenceStore::SetInt(Orvane::Maplewick::UI::LevelMap::kDailyWonKey,
                                            static_cast<int>(dailyDay->Number()));
    };
    return true;
}

}  // namespace Maplewick::App
