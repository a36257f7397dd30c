#pragma once
// The shipped level list loaded the way the game loads it, for tests that play the real levels:
// the definitions by scene number, the level-to-scene list, and each scene registered to be
// built from its definition.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsInfo.h"
#include "levels/LevelChecker.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Runtime.h"

namespace Testing {

struct ShippedLevels {
    std::shared_ptr<Orvane::Maplewick::LevelsInfo> info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
    /// Scene numbers in play order.
    std::vector<int> nums;
    std::map<int, Orvane::Maplewick::Levels::LevelDefinition> levels;
    /// Empty when every file loaded; else what failed first.
    std::string problem;

    static std::string SceneName(int num) { return "Scene" + std::to_string(num); }

    /// Loads every listed level; with `withChapters` the info also carries the list's chapters.
    static ShippedLevels Load(bool withChapters) {
        using namespace Orvane::Maplewick::Levels;
        ShippedLevels shipped;
        const auto dir = LevelChecker::DefaultLevelDir();
        auto list = LevelList::FromFile(dir / LevelList::FileName, LevelList::FileName);
        if (!list.list) {
            shipped.problem = "the level list cannot be read";
            return shipped;
        }
        shipped.nums = list.list->SceneNums();
        for (int n : shipped.nums) shipped.info->levels.push_back({n});
        if (withChapters)
            for (const auto& c : list.list->Chapters())
                shipped.info->chapters.push_back({c.title, c.firstLevel, c.levelCount});
        for (int n : shipped.nums) {
            auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(n), LevelList::SceneFileName(n));
            if (!loaded.Ok()) {
                if (shipped.problem.empty()) shipped.problem = LevelList::SceneFileName(n) + " does not load";
                continue;
            }
            shipped.levels[n] = *loaded.level;
        }
        return shipped;
    }

    /// Registers every loaded level's scene; this object must outlive the scenes' builds.
    void RegisterScenes() const {
        for (const auto& [num, level] : levels) {
            const auto* definition = &level;
            auto levelsInfo = info;
            Engine::Runtime::RegisterScene(SceneName(num), [definition, levelsInfo](Engine::Scene& s) {
                Orvane::Maplewick::Levels::LevelSceneBuilder::BuildLevel(s, *definition, levelsInfo);
            });
        }
    }
};

}  // namespace Testing
