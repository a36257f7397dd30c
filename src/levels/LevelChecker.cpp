/*
 * Collects the problems of a content folder as a list of file, field and message, rather than
 * stopping at the first one. Check lists the folder, reads the level list, then takes the scene
 * files one by one, and ends with the prize pictures and the remaining pictures. A level that
 * loads goes on to CheckLoadedLevel, which adds route, camera and view findings to those of its
 * intro pictures. CheckLines gives the same result as text. Nothing is kept between calls.
 */
#include "levels/LevelChecker.h"

#include "levels/LevelList.h"
#include "levels/LevelRouteCheck.h"
#include "levels/LevelViewCheck.h"
#include "ui/PrizeData.h"

#include "game/camera/CameraController.h"
#include "platform/PictureCheck.h"
#include "platform/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Orvane::Maplewick::Levels {

namespace fs = std::filesystem;

// Works through intro pictures, routes, cameras and view in that order, and a finding in one does
// not stop the others. The file argument is only a label for the problems, while contentDir is
// where the pictures are really looked up.
std::vector<LevelProblem> LevelChecker::CheckLoadedLevel(const LevelDefinition& level, const std::string& file,
                                                         const fs::path& contentDir) {
    std::vector<LevelProblem> problems;
    for (size_t i = 0; i < level.introImages.size(); ++i) {
        const auto& img = level.introImages[i];
        // An empty name means the default picture of the kind, which is left to the last sweep in
        // Check.
        if (img.image.empty()) continue;
        // Checked by its real path (a link below the content folder may lead anywhere), as a
        // picture of its kind, drawn through the game's own loader.
        for (const std::string& p : Engine::PictureCheck::Problems(contentDir / img.image, img.image, contentDir, true))
            problems.push_back({file, fmt::format("introImages[{}].image", i), p});
    }
    // The report is read by the same index as level.roots below, so its entry i must belong to
    // root i of the level.
    const RouteReport route = LevelRouteCheck::Analyse(level);
    int waterPools = 0;
    int countedPools = 0;
    for (const auto& p : level.pools) {
        // Each comparison adds 1 or 0. Two water pools and one poison pool give 2 and 2, and a
        // pool of a further kind raises only countedPools.
        waterPools += p.kind == LiquidKind::Water;
        countedPools += p.kind != LiquidKind::Poison;
    }
    // Every root must be able to win: one that starts in a rock loses the level by itself.
    for (size_t i = 0; i < route.roots.size(); ++i) {
        const RootRoute& r = route.roots[i];
        if (r.Winnable()) continue;
        // Start and path are both fine here, which leaves the water count to blame. The continue
        // at the end keeps such a root from getting the general message below as well.
        if (r.startFree && r.reachesFinish) {
            // The finishing water stays sealed until the marker is green, so too few pools within
            // reach leave the root stuck at the seal for good.
            const int threshold = level.roots[i].waterCountThreshold;
            // The advice follows the case. With 5 counted pools and 2 water pools within reach it
            // names a threshold of at least 5 - 1 - 2 = 2, so a higher threshold asks less of the
            // root. With no water within reach no number is offered.
            const std::string expected =
                r.reachableWater >= 1
                    ? fmt::format("a waterCountThreshold of at least {}, or more water pools within reach",
                                  countedPools - 1 - r.reachableWater)
                    : std::string("a water pool that can be reached while the finishing water is sealed");
            problems.push_back(
                {file, fmt::format("roots[{}].waterCountThreshold", i),
                 fmt::format("{} asks for {} water pools before the finishing water opens, but the level holds {} "
                             "and only {} can be reached on a safe path while it is sealed (expected {})",
                             threshold, r.requiredWater, waterPools, r.reachableWater, expected)});
            continue;
        }
        // A blocked start is named first, even when there is no path either, so the root is
        // reported once.
        const std::string what =
            !r.startFree ? fmt::format("starts closer than {} to poison, a rock, a trap or the soil's edge",
                                       LevelRouteCheck::DefaultClearance)
                         : fmt::format("has no path to the finishing water that keeps {} from poison, rocks and traps",
                                       LevelRouteCheck::DefaultClearance);
        problems.push_back({file, fmt::format("roots[{}]", i),
                            fmt::format("{} (expected every root to be able to win the level)", what)});
    }
    auto cameras = CheckCameras(level, file);
    problems.insert(problems.end(), cameras.begin(), cameras.end());
    auto seen = LevelViewCheck::Check(level, file);
    problems.insert(problems.end(), seen.begin(), seen.end());
    return problems;
}

// Looks first at what single cameras show, then at which one holds the screen after each switch. A
// code that no camera has is passed over without a problem. A camera with z at 0 or above is
// reported for its position and left out of the view checks, but it still takes part in the
// priority check.
std::vector<LevelProblem> LevelChecker::CheckCameras(const LevelDefinition& level, const std::string& file) {
    std::vector<LevelProblem> problems;
    const auto& cams = level.camera.cameras;
    auto path = [](size_t i, const char* field) { return fmt::format("camera.cameras[{}].{}", i, field); };
    // The first camera with the code is taken. The result is -1 when there is none, so it must be
    // tested before it is cast to size_t.
    auto index = [&](CameraCode code) {
        for (size_t i = 0; i < cams.size(); ++i)
            if (cams[i].code == code) return static_cast<int>(i);
        return -1;
    };
    // What a camera at its position shows of the plane the soil lies in.
    struct Frame {
        float left, right, bottom, top;
        bool Holds(glm::vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    };
    // The height is passed separately so that a following camera can be tried at other heights,
    // while x stays its own. The narrowest aspect gives the smallest width, so what fits here also
    // fits a wider screen. A viewHeight of 10 reaches 5 up and down, and 5 * NarrowestAspect to
    // each side.
    auto frameAt = [](const VirtualCameraDefinition& c, float y) {
        const float hh = c.viewHeight * 0.5f, hw = hh * NarrowestAspect;
        return Frame{c.position.x - hw, c.position.x + hw, y - hh, y + hh};
    };
    const SoilGrid& soil = level.soil;
    // The comparisons are strict, so a view that only touches the soil's edge sees none of it. Any
    // overlap is enough here, unlike holdsSoil below.
    auto seesSoil = [&](const Frame& f) {
        return f.right > soil.origin.x && f.left < soil.Right() && f.top > soil.origin.y && f.bottom < soil.Top();
    };
    for (size_t i = 0; i < cams.size(); ++i) {
        // The cameras look along +z at the soil, which lies at z = 0.
        if (cams[i].position.z >= 0.0f)
            problems.push_back(
                {file, path(i, "position"),
                 fmt::format("z = {} puts the camera behind the soil (expected z below 0)", cams[i].position.z)});
    }
    const int main = index(CameraCode::Main);
    if (main >= 0 && cams[static_cast<size_t>(main)].position.z < 0.0f) {
        const auto& c = cams[static_cast<size_t>(main)];
        const Frame f = frameAt(c, c.position.y);
        for (size_t r = 0; r < level.roots.size(); ++r) {
            const glm::vec2 start{level.roots[r].startPoint.x, level.roots[r].startPoint.y};
            if (!f.Holds(start))
                problems.push_back({file, path(static_cast<size_t>(main), "position"),
                                    fmt::format("the starting camera does not show roots[{}]'s start point ({}, {}) "
                                                "(expected the start point within its view)",
                                                r, start.x, start.y)});
        }
        // The pot is tested as a single point, so this says nothing about its outline.
        if (!f.Holds(level.pot.position))
            problems.push_back({file, path(static_cast<size_t>(main), "position"),
                                fmt::format("the starting camera does not show the pot at ({}, {}) (expected the pot "
                                            "within its view)",
                                            level.pot.position.x, level.pot.position.y)});
    }
    const int play = index(CameraCode::Gameplay);
    if (play >= 0 && cams[static_cast<size_t>(play)].position.z < 0.0f) {
        const auto& c = cams[static_cast<size_t>(play)];
        // Each height is paired with the words the message uses for it. A camera that stays put
        // has only its own height, and a following one is also tried at both ends of the soil.
        std::vector<std::pair<float, std::string>> heights{{c.position.y, "its position"}};
        if (c.followsRoot) {
            // Following the root, it takes the tip's height (somewhere in the soil) kept between
            // the follower's floor and ceiling.
            const auto& fol = level.camera.follower;
            // std::clamp requires a lower bound that is not above the upper one, so a floor above
            // the ceiling is settled first, in favour of the floor. With a floor of -8 and a
            // ceiling of 2, a height of -20 gives -8 and one of 5 gives 2. With a floor of 3 and
            // the same ceiling, both give 3.
            auto clampHeight = [&](float y) {
                return fol.MinimumHeight() > fol.maxHeight ? fol.MinimumHeight()
                                                           : std::clamp(y, fol.MinimumHeight(), fol.maxHeight);
            };
            heights.push_back({clampHeight(soil.origin.y), "the bottom of the soil as the follower keeps it"});
            heights.push_back({clampHeight(soil.Top()), "the top of the soil as the follower keeps it"});
        }
        if (!c.followsRoot) {
            // A camera that stays put keeps the root in view only if every place a root can dig
            // (anywhere in the soil) is in its view; otherwise the tip digs off the screen.
            const Frame f = frameAt(c, c.position.y);
            // Lets a view that matches the soil exactly pass in spite of float rounding. With the
            // soil's left edge at -5, a view that begins at -4.9995 still counts as holding it.
            constexpr float kSlack = 1e-3f;
            const bool holdsSoil = f.left <= soil.origin.x + kSlack && f.right >= soil.Right() - kSlack &&
                                   f.bottom <= soil.origin.y + kSlack && f.top >= soil.Top() - kSlack;
            // Without roots nothing can dig out of the view, so there is nothing to report.
            if (!holdsSoil && !level.roots.empty())
                problems.push_back(
                    {file, path(static_cast<size_t>(play), "followsRoot"),
                     fmt::format("the Gameplay camera stays at y = {} and shows x {} to {}, y {} to {}, but the roots "
                                 "can dig anywhere in the soil (x {} to {}, y {} to {}) and so out of its view "
                                 "(expected followsRoot true, or a view that holds the whole soil)",
                                 c.position.y, f.left, f.right, f.bottom, f.top, soil.origin.x, soil.Right(),
                                 soil.origin.y, soil.Top())});
        }
        for (const auto& [y, where] : heights) {
            if (!seesSoil(frameAt(c, y)))
                problems.push_back(
                    {file, path(static_cast<size_t>(play), "position"),
                     fmt::format("the Gameplay camera sees no soil at {} (y = {}) (expected a view that overlaps the "
                                 "soil)",
                                 where, y)});
        }
    }
    // The states switch to Main, then Gameplay, then Minigame; each switch must put that camera
    // on top, as the camera controllers work out their priorities.
    std::vector<int> priority;
    // A working copy, because the switches below change the values while the message quotes the
    // number from the level.
    for (const auto& c : cams) priority.push_back(c.priority);
    const std::pair<CameraCode, const char*> sequence[] = {
        {CameraCode::Main, "Main"}, {CameraCode::Gameplay, "Gameplay"}, {CameraCode::Minigame, "Minigame"}};
    // The order matters, as each switch starts from the priorities the one before left behind.
    // Starting each time from the level's own values would test a state the sequence does not pass
    // through.
    for (const auto& [code, name] : sequence) {
        const int chosen = index(code);
        if (chosen < 0) continue;
        // All priorities are moved before any are compared, hence the two loops. In a single loop
        // a camera already moved would be set against one that is not.
        for (size_t i = 0; i < cams.size(); ++i)
            priority[i] =
                CameraController::NextPriority(priority[i], cams[i].code == code, static_cast<int>(cams.size()));
        for (size_t i = 0; i < cams.size(); ++i) {
            // A tie counts against the chosen camera: if it has 12, another at 12 is reported and
            // one at 11 is not.
            if (static_cast<int>(i) == chosen || priority[i] < priority[static_cast<size_t>(chosen)]) continue;
            problems.push_back(
                {file, path(i, "priority"),
                 fmt::format("{} keeps the screen when the game switches to the {} camera (expected a priority of at "
                             "most {})",
                             cams[i].priority, name, CameraController::MinPriority + static_cast<int>(cams.size()))});
        }
    }
    return problems;
}

std::vector<LevelProblem> LevelChecker::Check(const fs::path& levelDir) {
    std::vector<LevelProblem> problems;
    auto label = [&](const std::string& name) { return (levelDir / name).generic_string(); };
    std::error_code ec;
    // A path whose status cannot be read gives false as well, so it gets the same message as a
    // path that is not a folder.
    if (!fs::is_directory(levelDir, ec)) {
        problems.push_back(
            {levelDir.generic_string(), "(directory)", "is not a folder (expected a folder of level files)"});
        return problems;
    }

    // Directory order is unspecified, and the map brings the levels out by ascending number.
    // Scene2.json comes before Scene10.json, which sorting by name would turn round.
    std::map<int, std::string> sceneFiles;  // by scene number
    bool haveList = false;
    int seen = 0;
    for (fs::directory_iterator it(levelDir, ec), end; !ec && it != end; it.increment(ec)) {
        // Every entry counts, including the list, subfolders and files of other types. The first
        // entry over the limit adds the problem and ends the listing, and the files gathered until
        // then are still checked.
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
    // The loop ends on an error just as it does at the end of the folder, so only ec tells the two
    // apart. It has to be read here, before later calls write to it.
    if (ec) {
        problems.push_back({levelDir.generic_string(), "(directory)",
                            fmt::format("cannot be listed: {} (expected a readable folder)", ec.message())});
    }

    // Kept apart from the problems found while listing, so that those of the level list come first
    // although the folder was read before it.
    std::vector<LevelProblem> ordered;
    if (!haveList) {
        ordered.push_back({label(LevelList::FileName), "(document)", "is missing (expected the level list file)"});
    } else {
        auto list = LevelList::FromFile(levelDir / LevelList::FileName, label(LevelList::FileName));
        ordered.insert(ordered.end(), list.problems.begin(), list.problems.end());
        // Without a list there are no scene numbers to look up, and the reasons have already been
        // added above.
        if (list.list) {
            const auto& nums = list.list->SceneNums();
            for (size_t i = 0; i < nums.size(); ++i) {
                if (!sceneFiles.count(nums[i])) {
                    // Levels are counted from 1 and the vector from 0, so entry 0 is asked for as
                    // level 1.
                    ordered.push_back({label(LevelList::FileName), list.list->FieldPathOfLevel(static_cast<int>(i) + 1),
                                       fmt::format("{} has no file {} (expected a scene number with a level file)",
                                                   nums[i], LevelList::SceneFileName(nums[i]))});
                }
            }
        }
    }
    ordered.insert(ordered.end(), problems.begin(), problems.end());

    // Absolute first: "." or "levels" from inside the content folder has no parent of its own.
    fs::path contentDir = fs::absolute(levelDir).lexically_normal();
    // A trailing slash survives the normalising: /a/levels/ has an empty file name, and one
    // parent_path only takes the slash off. Without this step the next line would give /a/levels
    // instead of /a.
    if (contentDir.filename().empty()) contentDir = contentDir.parent_path();
    contentDir = contentDir.parent_path();
    std::set<fs::path> drawn;  // pictures checked already, with the field that names them
    for (const auto& [num, name] : sceneFiles) {
        const std::string file = label(name);
        auto result = LevelLoader::FromFile(levelDir / name, file);
        ordered.insert(ordered.end(), result.problems.begin(), result.problems.end());
        // A level that did not load adds only its loader's problems. Its pictures do not enter the
        // drawn set, so those in the resources folder are left to the sweep at the end.
        if (result.level) {
            auto more = CheckLoadedLevel(*result.level, file, contentDir);
            ordered.insert(ordered.end(), more.begin(), more.end());
            // Stored absolute and normalised, the same form the sweep looks up. Another spelling
            // of the path would not match, and the picture would be checked twice.
            for (const auto& img : result.level->introImages)
                if (!img.image.empty()) drawn.insert(fs::absolute(contentDir / img.image).lexically_normal());
        }
    }
    // The prize pictures, when the content has a list of them.
    const fs::path resources = contentDir / "resources";
    const fs::path prizeFile = contentDir / UI::PrizeData::FileName;
    if (fs::exists(prizeFile, ec)) {
        const auto prizes = UI::PrizeData::FromFile(prizeFile, resources);
        for (const auto& p : prizes.problems) ordered.push_back({prizeFile.generic_string(), p.field, p.message});
        // The test for data stands in the loop condition, so a prize list that yielded none is
        // passed over once its problems are added.
        for (size_t i = 0; prizes.data && i < prizes.data->prizes.size(); ++i) {
            const std::string& picture = prizes.data->prizes[i].completed;
            drawn.insert(fs::absolute(resources / picture).lexically_normal());
            for (const std::string& p : Engine::PictureCheck::Problems(resources / picture, picture, resources, true))
                ordered.push_back({prizeFile.generic_string(), fmt::format("prizes[{}].picture", i), p});
        }
    }
    // Every other picture of the content (flowers, seeds, the default intro cards) is drawn
    // through the same loader the game uses.
    for (fs::recursive_directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        const fs::path path = fs::absolute(it->path()).lexically_normal();
        // Keeps a picture that a level or a prize names from being reported again under the
        // general field.
        if (drawn.count(path)) continue;
        // The label is relative to the resources folder, the form in which sprites are named:
        // resources/Art/Intro/Seed.svg becomes Art/Intro/Seed.svg.
        const std::string name = it->path().lexically_relative(resources).generic_string();
        for (const std::string& p : Engine::PictureCheck::Problems(it->path(), name, resources, true))
            ordered.push_back({it->path().generic_string(), "(picture)", p});
    }
    return ordered;
}

fs::path LevelChecker::DefaultLevelDir() {
    return Engine::Resources::ContentRoot() / "levels";
}

// Runs the full check and keeps its order, one line per problem. An empty result means that none
// was found.
std::vector<std::string> LevelChecker::CheckLines(const fs::path& levelDir) {
    std::vector<std::string> lines;
    for (const auto& p : Check(levelDir)) lines.push_back(p.ToString());
    return lines;
}

}  // namespace Orvane::Maplewick::Levels
