#include "levels/LevelChecker.h"

#include "levels/LevelList.h"
#include "levels/LevelRouteCheck.h"
#include "ui/PrizeData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Orvane::Maplewick::Levels {

namespace fs = std::filesystem;

std::vector<LevelProblem> LevelChecker::CheckLoadedLevel(const LevelDefinition& level, const std::string& file,
                                                         const fs::path& contentDir) {
    std::vector<LevelProblem> problems;
    for (size_t i = 0; i < level.introImages.size(); ++i) {
        const auto& img = level.introImages[i];
        if (img.image.empty()) continue;
        std::error_code ec;
        if (!fs::is_regular_file(contentDir / img.image, ec)) {
            problems.push_back({file, fmt::format("introImages[{}].image", i),
                                fmt::format("\"{}\" does not exist (expected an image file below {})", img.image,
                                            contentDir.generic_string())});
        }
    }
    const RouteReport route = LevelRouteCheck::Analyse(level);
    if (!route.Winnable()) {
        for (size_t i = 0; i < route.roots.size(); ++i) {
            const RootRoute& r = route.roots[i];
            std::string what;
            if (!r.startFree) {
                what = fmt::format("starts closer than {} to poison, a rock, a trap or the soil's edge",
                                   LevelRouteCheck::DefaultClearance);
            } else if (!r.reachesFinish) {
                what = fmt::format("has no path to the finishing water that keeps {} from poison, rocks and traps",
                                   LevelRouteCheck::DefaultClearance);
            } else {
                what = fmt::format("reaches {} water pools on a safe path but needs {}", r.reachableWater,
                                   r.requiredWater);
            }
            problems.push_back({file, fmt::format("roots[{}]", i),
                                fmt::format("{} (expected at least one root that can win the level)", what)});
        }
    }
    return problems;
}

std::vector<LevelProblem> LevelChecker::Check(const fs::path& levelDir) {
    std::vector<LevelProblem> problems;
    auto label = [&](const std::string& name) { return (levelDir / name).generic_string(); };
    std::error_code ec;
    if (!fs::is_directory(levelDir, ec)) {
        problems.push_back(
            {levelDir.generic_string(), "(directory)", "is not a folder (expected a folder of level files)"});
        return problems;
    }

    std::map<int, std::string> sceneFiles;  // by scene number
    bool haveList = false;
    int seen = 0;
    for (fs::directory_iterator it(levelDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (++seen > MaxFiles) {
            problems.push_back(
                {levelDir.generic_string(), "(directory)",
                 fmt::format("holds more than {} entries (expected a folder of level files)", MaxFiles)});
            break;
        }
        const std::string name = it->path().filename().string();
        if (name == LevelList::FileName) {
            haveList = true;
            continue;
        }
        if (it->path().extension() != ".json") continue;
        if (auto n = LevelList::SceneNumFromFileName(name)) {
            sceneFiles[*n] = name;
        } else {
            problems.push_back(
                {label(name), "(document)", "is not named like a level file (expected SceneN.json or levels.json)"});
        }
    }
    if (ec) {
        problems.push_back({levelDir.generic_string(), "(directory)",
                            fmt::format("cannot be listed: {} (expected a readable folder)", ec.message())});
    }

    std::vector<LevelProblem> ordered;
    if (!haveList) {
        ordered.push_back({label(LevelList::FileName), "(document)", "is missing (expected the level list file)"});
    } else {
        auto list = LevelList::FromFile(levelDir / LevelList::FileName, label(LevelList::FileName));
        ordered.insert(ordered.end(), list.problems.begin(), list.problems.end());
        if (list.list) {
            const auto& nums = list.list->SceneNums();
            for (size_t i = 0; i < nums.size(); ++i) {
                if (!sceneFiles.count(nums[i])) {
                    ordered.push_back({label(LevelList::FileName), list.list->FieldPathOfLevel(static_cast<int>(i) + 1),
                                       fmt::format("{} has no file {} (expected a scene number with a level file)",
                                                   nums[i], LevelList::SceneFileName(nums[i]))});
                }
            }
        }
    }
    ordered.insert(ordered.end(), problems.begin(), problems.end());

    fs::path contentDir = levelDir.lexically_normal();
    if (contentDir.filename().empty()) contentDir = contentDir.parent_path();
    contentDir = contentDir.parent_path();
    for (const auto& [num, name] : sceneFiles) {
        const std::string file = label(name);
        auto result = LevelLoader::FromFile(levelDir / name, file);
        ordered.insert(ordered.end(), result.problems.begin(), result.problems.end());
        if (result.level) {
            auto more = CheckLoadedLevel(*result.level, file, contentDir);
            ordered.insert(ordered.end(), more.begin(), more.end());
        }
    }
    // The prize pictures, when the content has a list of them.
    const fs::path prizeFile = contentDir / UI::PrizeData::FileName;
    if (fs::exists(prizeFile, ec)) {
        for (const auto& p : UI::PrizeData::FromFile(prizeFile, contentDir / "resources").problems)
            ordered.push_back({prizeFile.generic_string(), p.field, p.message});
    }
    return ordered;
}

fs::path LevelChecker::DefaultLevelDir() {
    return fs::path(MAPLEWICK_CONTENT_DIR) / "levels";
}

std::vector<std::string> LevelChecker::CheckLines(const fs::path& levelDir) {
    std::vector<std::string> lines;
    for (const auto& p : Check(levelDir)) lines.push_back(p.ToString());
    return lines;
}

}  // namespace Orvane::Maplewick::Levels
