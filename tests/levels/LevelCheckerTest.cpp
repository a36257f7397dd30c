/*
 * Drives the level checker over small content folders built on disk and compares the problems it
 * reports, by file, field path and message. Most tests follow one path: write a level list, take
 * the minimal level as JSON, spoil one thing in it, save it as Scene1.json, run the checker on the
 * levels folder and look for the expected problem. The scratch folder owns the files for the
 * length of a test, so they must be written before the check runs. The first test differs: it runs
 * the checker on the levels the game ships.
 */
#include "levels/LevelChecker.h"

#include "levels/LevelList.h"

#include "LevelFixtures.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Orvane::Maplewick::Levels;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A scratch content folder with a levels/ folder inside, removed at the end of the test.
class ScratchContent {
public:
    // The members below are initialised before this body runs, so root_ can already be used here.
    ScratchContent() { fs::create_directories(root_ / "levels"); }
    fs::path Levels() const { return root_ / "levels"; }
    fs::path Root() const { return root_; }
    // Takes a path relative to the content folder, not to levels/, so tests can also place
    // pictures and prize lists. Writing to the same path again replaces the earlier text, which
    // lets one test check a changed level in the same folder.
    void Write(const fs::path& relative, const std::string& text) const {
        // An output stream does not create missing folders; without this a nested file would
        // silently not be written.
        fs::create_directories((root_ / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a check reads it.
        std::ofstream(root_ / relative) << text;
    }
    // Builds the file name as the checker reports it for a level file: the whole path with forward
    // slashes. Has compares it exactly, so a bare file name would not match.
    std::string Label(const std::string& name) const { return (Levels() / name).generic_string(); }

private:
    Testing::ScratchDir scratch_{"maplewick-levels"};
    // Must stay declared after scratch_: members are initialised in the order of declaration, and
    // this one is taken from scratch_.
    const fs::path& root_ = scratch_.Path();
};

// File and path must match exactly, the message only in part. An empty fragment is found in any
// message, so EXPECT_FALSE with "" states that nothing at all is reported at that field.
bool Has(const std::vector<LevelProblem>& problems, const std::string& file, const std::string& path,
         const std::string& fragment) {
    for (const auto& p : problems)
        if (p.file == file && p.path == path && p.message.find(fragment) != std::string::npos) return true;
    return false;
}

// Gives one problem per line for failure messages. An operand streamed into an EXPECT is evaluated
// only when it fails, so a second Check inside a Dump call costs a passing test nothing.
std::string Dump(const std::vector<LevelProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.ToString() + "\n";
    return out;
}

// The smallest picture the game draws.
const char* kSmallSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#3a7"/></svg>)";

// Names scenes 1 and 2, so a folder with this list needs both Scene1.json and Scene2.json to be
// free of problems.
const char* kTwoLevelList = R"({"version": 1, "levels": [{"sceneNum": 1}, {"sceneNum": 2}]})";

}  // namespace

// The lines are joined first so that a failure shows every problem at once, not just that there
// are some.
TEST(LevelCheckerTest, ShippedLevelsHaveNoProblems) {
    const auto lines = LevelChecker::CheckLines(LevelFixtures::LevelDir());
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_TRUE(lines.empty()) << all;
}

// The two levels differ only in layout, one on a single line and one indented by 2, and neither
// form may matter. The README shows that a file of another kind in the folder is passed over.
TEST(LevelCheckerTest, GoodFolderHasNoProblems) {
    ScratchContent c;
    c.Write("levels/levels.json", kTwoLevelList);
    c.Write("levels/Scene1.json", LevelFixtures::MinimalLevel().dump());
    c.Write("levels/Scene2.json", LevelFixtures::MinimalLevel().dump(2));
    c.Write("levels/README.md", "notes are not level files");
    EXPECT_TRUE(LevelChecker::Check(c.Levels()).empty()) << Dump(LevelChecker::Check(c.Levels()));
}

// Indexes in a path count from 0: scene 2 is the second entry, so its missing file is reported at
// levels[1]. The fault is laid on the list, since there is no level file to name.
TEST(LevelCheckerTest, ListEntryWithoutFileIsReportedAtTheEntry) {
    ScratchContent c;
    c.Write("levels/levels.json", kTwoLevelList);
    c.Write("levels/Scene1.json", LevelFixtures::MinimalLevel().dump());
    const auto problems = LevelChecker::Check(c.Levels());
    EXPECT_TRUE(Has(problems, c.Label("levels.json"), "levels[1].sceneNum", "no file Scene2.json")) << Dump(problems);
}

// In a list with chapters the path holds both indexes, each counted from 0 within its parent.
// Scene 5 is the first level of the second chapter, hence chapters[1].levels[0].
TEST(LevelCheckerTest, AChapterEntryWithoutFileIsReportedAtTheEntry) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 2, "chapters": [{"title": "A", "levels": [{"sceneNum": 1}]},
        {"title": "B", "levels": [{"sceneNum": 5}]}]})");
    c.Write("levels/Scene1.json", LevelFixtures::MinimalLevel().dump());
    const auto problems = LevelChecker::Check(c.Levels());
    EXPECT_TRUE(Has(problems, c.Label("levels.json"), "chapters[1].levels[0].sceneNum", "no file Scene5.json"))
        << Dump(problems);
}

// A fault that concerns a whole file has "(document)" in place of a field path. The missing list
// does not end the check: the misnamed scene2.json, with its small s, is still reported in the
// same run.
TEST(LevelCheckerTest, MissingListAndMisnamedFiles) {
    ScratchContent c;
    c.Write("levels/Scene1.json", LevelFixtures::MinimalLevel().dump());
    c.Write("levels/scene2.json", LevelFixtures::MinimalLevel().dump());
    const auto problems = LevelChecker::Check(c.Levels());
    EXPECT_TRUE(Has(problems, c.Label("levels.json"), "(document)", "is missing")) << Dump(problems);
    EXPECT_TRUE(Has(problems, c.Label("scene2.json"), "(document)", "not named like a level file")) << Dump(problems);
}

TEST(LevelCheckerTest, FaultsInsideLevelFilesCarryTheFileName) {
    ScratchContent c;
    c.Write("levels/levels.json", kTwoLevelList);
    json bad = LevelFixtures::MinimalLevel();
    bad["tree"]["fruit"] = json::array();
    c.Write("levels/Scene1.json", LevelFixtures::MinimalLevel().dump());
    c.Write("levels/Scene2.json", bad.dump());
    const auto lines = LevelChecker::CheckLines(c.Levels());
    // Stops the test here if the count is wrong, because the next line reads the first element.
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It fixes the form "file: path: message" and leaves the expected number of fruit open.
    EXPECT_EQ(lines[0].rfind(c.Label("Scene2.json") + ": tree.fruit: has 0 entries (expected ", 0), 0u) << lines[0];
}

TEST(LevelCheckerTest, IntroImagesMustExistBelowContent) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    // Intro images are named from the content folder, the parent of levels/, so this file is the
    // one the first entry points to. The second entry has no file.
    c.Write("resources/intro/seed.svg", kSmallSvg);
    json j = LevelFixtures::MinimalLevel();
    j["introImages"] = json::parse(R"([{"kind": "Seed", "image": "resources/intro/seed.svg"},
                                      {"kind": "Poison", "image": "resources/intro/poison.png"}])");
    c.Write("levels/Scene1.json", j.dump());
    // With a trailing slash the path's parent is levels itself rather than the content folder, so
    // a plain step up would look for the images in the wrong place.
    const auto problems = LevelChecker::Check(c.Levels() / "");  // a trailing slash changes nothing
    ASSERT_EQ(problems.size(), 1u) << Dump(problems);
    EXPECT_EQ(problems[0].path, "introImages[1].image");
    EXPECT_NE(problems[0].message.find("does not exist"), std::string::npos);
}

TEST(LevelCheckerTest, UnwinnableLevelIsReported) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    json j = LevelFixtures::MinimalLevel();
    // The rock runs from x -4.5 to 4.5, the full width of the fixture's soil, and from y -7 to
    // -6.5. It is a wall with no gap at either side, so no root can dig past it.
    j["rocks"] = json::parse(R"([{"outline": [[-4.5, -7], [4.5, -7], [4.5, -6.5], [-4.5, -6.5]]}])");
    c.Write("levels/Scene1.json", j.dump());
    const auto problems = LevelChecker::Check(c.Levels());
    EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), "roots[0]", "no path to the finishing water")) << Dump(problems);
}

// The finishing water stays sealed until the marker is green: a level whose pools within reach
// of the sealed finish cannot turn it green is a dead end, and the threshold is named.
TEST(LevelCheckerTest, PoolsThatCannotOpenTheSealedFinishAreRefused) {
    // Each change edits a fresh copy of the minimal level, so the cases do not build on one
    // another.
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        const char* fragment;
    };
    // The number asked for falls as the threshold rises. In the first case a threshold of 0 asks
    // for both water pools, but only 1 can be reached, so the threshold must be at least 2 - 1 =
    // 1. In the second, the extra finishing pool raises the number asked for to 3 while the level
    // still holds only 2 water pools.
    const Case cases[] = {
        // Tucked against the finishing water, under its seal: only the other pool counts.
        {"PoolUnderTheSeal",
         [](json& j) {
             j["pools"][1]["ellipse"] = json::parse(R"({"center": [0, -7.75], "radii": [0.3, 0.15]})");
             j["roots"][0]["waterCountThreshold"] = 0;
         },
         "asks for 2 water pools before the finishing water opens, but the level holds 2 and only 1 can be reached "
         "on a safe path while it is sealed (expected a waterCountThreshold of at least 1"},
        // A second finishing pool counts towards the threshold but never turns the marker.
        {"TwoFinishingPools",
         [](json& j) {
             j["pools"].push_back(
                 json::parse(R"({"kind": "FinishWater", "ellipse": {"center": [-3, -9], "radii": [0.8, 0.5]}})"));
             j["roots"][0]["waterCountThreshold"] = 0;
         },
         "asks for 3 water pools before the finishing water opens, but the level holds 2"},
        // Both pools lie under the seal: no threshold the file may set helps.
        {"EveryPoolUnderTheSeal",
         [](json& j) {
             // Moving both pools leaves 0 within reach, so the message asks for a reachable pool
             // instead of a higher threshold.
             j["pools"][0]["ellipse"] = json::parse(R"({"center": [0, -7.75], "radii": [0.3, 0.15]})");
             j["pools"][1]["ellipse"] = json::parse(R"({"center": [-1.85, -9], "radii": [0.15, 0.15]})");
         },
         "only 0 can be reached on a safe path while it is sealed (expected a water pool that can be reached while "
         "the finishing water is sealed)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScratchContent c;
        c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
        json j = LevelFixtures::MinimalLevel();
        k.change(j);
        c.Write("levels/Scene1.json", j.dump());
        const auto problems = LevelChecker::Check(c.Levels());
        EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), "roots[0].waterCountThreshold", k.fragment))
            << Dump(problems);
        // The threshold must be the only complaint; a second one would mean that the change broke
        // something else as well.
        EXPECT_EQ(problems.size(), 1u) << Dump(problems);
    }
    // The same pool tucked under the seal is fine when the other pool is enough.
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    json j = LevelFixtures::MinimalLevel();
    // The same move as in the first case, but the fixture's own threshold is kept instead of being
    // set to 0.
    j["pools"][1]["ellipse"] = json::parse(R"({"center": [0, -7.75], "radii": [0.3, 0.15]})");
    c.Write("levels/Scene1.json", j.dump());
    EXPECT_TRUE(LevelChecker::Check(c.Levels()).empty()) << Dump(LevelChecker::Check(c.Levels()));
}

// A folder that cannot be read comes back as a single problem at "(directory)", so callers handle
// it like any other fault.
TEST(LevelCheckerTest, NotAFolder) {
    const auto problems = LevelChecker::Check("/nonexistent/levels");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].path, "(directory)");
}

// Files the loader accepts but that show an empty screen or a camera that never changes: the
// checker looks at them as the game's cameras would.
TEST(LevelCheckerTest, CamerasThatCannotSeeWhatTheStatesNeedAreReported) {
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        const char* path;
        const char* fragment;
    };
    // The last two cases concern which camera wins the screen. The starting camera has priority
    // 14, and a Gameplay camera that is also at 14 keeps the screen when the game switches back,
    // so a tie is refused and 13 is the highest value allowed.
    const Case cases[] = {
        {"every camera behind the soil",
         [](json& j) {
             // Index 2 is the depth. The other positions in this table use -10, so 10 puts the
             // cameras on the far side of the soil.
             for (auto& c : j["camera"]["cameras"]) c["position"][2] = 10;
         },
         "camera.cameras[0].position", "behind the soil"},
        {"a starting camera looking past the root",
         [](json& j) {
             // The soil ends at y -11, so a camera centred on -30 looks well below the place where
             // the root starts.
             j["camera"]["cameras"][0]["position"] = {0, -30, -10};
         },
         "camera.cameras[0].position", "does not show roots[0]'s start point"},
        {"a starting camera looking past the pot",
         [](json& j) {
             // A view 16 high centred on y -9 runs from -17 to -1. The root's start at -2 is
             // inside it and the pot at 0 is not, so the pot alone is out of sight.
             j["camera"]["cameras"][0]["position"] = {0, -9, -10};
             j["camera"]["cameras"][0]["viewHeight"] = 16;
             j["pot"]["position"] = {0, 0};
             j["roots"][0]["startPoint"] = {0, -2};
         },
         "camera.cameras[0].position", "does not show the pot"},
        {"a Gameplay camera far above the soil",
         [](json& j) {
             j["camera"]["cameras"][1]["position"] = {0, 1000, -10};
         },
         "camera.cameras[1].position", "sees no soil at its position"},
        {"a follower that keeps the camera above the soil",
         [](json& j) {
             // The fault is set in the follower but reported at the Gameplay camera that it moves.
             j["camera"]["follower"] = {{"minMarkerY", 40}, {"minOffset", 0}, {"maxHeight", 50}};
         },
         "camera.cameras[1].position", "sees no soil at the bottom of the soil"},
        // The tip digs off the screen and the player loses sight of it.
        {"a Gameplay camera that does not follow the root down deep soil",
         [](json& j) {
             j["camera"]["cameras"][1].erase("followsRoot");
             j["soil"]["origin"] = {-4.5, -32};  // 32 deep; the camera shows 16
             // Rows are half a unit high: 64 of them make 32, from -32 up to 0, so the soil grows
             // downwards and its surface stays where it was.
             j["soil"]["rows"] = 64;
         },
         "camera.cameras[1].followsRoot", "the roots can dig anywhere in the soil"},
        {"a Minigame camera that always wins", [](json& j) { j["camera"]["cameras"][2]["priority"] = 1000; },
         "camera.cameras[2].priority", "keeps the screen when the game switches to the Main camera"},
        {"a Gameplay camera level with the starting one", [](json& j) { j["camera"]["cameras"][1]["priority"] = 14; },
         "camera.cameras[1].priority",
         "keeps the screen when the game switches to the Main camera (expected a priority of at most 13)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScratchContent c;
        c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
        json j = LevelFixtures::MinimalLevel();
        k.change(j);
        // If the loader refused the level, the checker would have no cameras to judge and the case
        // would prove nothing about them.
        ASSERT_TRUE(LevelLoader::FromJson(j, "x").Ok()) << "the loader must accept it; the checker refuses it";
        c.Write("levels/Scene1.json", j.dump());
        const auto problems = LevelChecker::Check(c.Levels());
        // Looks for the one expected problem without counting, since a change such as moving every
        // camera can bring several.
        EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), k.path, k.fragment)) << Dump(problems);
    }
}

// A camera that stays put is fine where its view holds all the soil a root can dig.
TEST(LevelCheckerTest, AStillGameplayCameraIsFineWhenItShowsAllTheSoil) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    json j = LevelFixtures::MinimalLevel();
    j["camera"]["cameras"][1].erase("followsRoot");
    // The fixture's soil is x -4.5 to 4.5, y -11 to 0; 20 high shows 11.25 wide on a 9:16 screen.
    j["camera"]["cameras"][1]["position"] = {0, -5.5, -10};
    // Centred on y -5.5, the view runs from -15.5 to 4.5 and, at 11.25 wide, from x -5.625 to
    // 5.625, so the soil fits inside it on every side.
    j["camera"]["cameras"][1]["viewHeight"] = 20;
    c.Write("levels/Scene1.json", j.dump());
    const auto problems = LevelChecker::Check(c.Levels());
    EXPECT_FALSE(Has(problems, c.Label("Scene1.json"), "camera.cameras[1].followsRoot", "")) << Dump(problems);
}

// A second root that starts inside a rock loses the level a moment after the start, whatever
// the first root could do; it is refused with the reason.
TEST(LevelCheckerTest, EveryRootMustBeAbleToWinNotOnlyOne) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    json j = LevelFixtures::MinimalLevel();
    // A copy of the first root, so that its start point is the only difference between them.
    json second = j["roots"][0];
    second["startPoint"] = {2, -1};
    j["roots"].push_back(second);
    // A square from x 1.5 to 2.5 and y -1.5 to -0.5, with the second root's start at (2, -1) in
    // its middle. It leaves the first root's way open, so roots[0] must not be reported.
    j["rocks"] = json::parse(R"([{"outline": [[1.5, -1.5], [2.5, -1.5], [2.5, -0.5], [1.5, -0.5]]}])");
    c.Write("levels/Scene1.json", j.dump());
    const auto problems = LevelChecker::Check(c.Levels());
    EXPECT_FALSE(Has(problems, c.Label("Scene1.json"), "roots[0]", "")) << Dump(problems);
    EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), "roots[1]", "starts closer than")) << Dump(problems);
}

// An image path that stays below content/ in writing but leaves it through a symlink is
// refused; a present image is found however the level folder is named on the command line.
TEST(LevelCheckerTest, IntroImagesAreCheckedByTheirRealPath) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    c.Write("resources/images/intro/seed.svg", kSmallSvg);
    fs::create_directories(c.Root() / "resources/images/linked");
    // Two ways out of the folder: here the file itself is a link, and below it is a folder on the
    // way to the file. Neither written path contains "..", so only resolving the links shows where
    // they lead.
    fs::create_symlink("/etc/passwd", c.Root() / "resources/images/linked/passwd.png");
    fs::create_directory_symlink("/etc", c.Root() / "resources/images/etc");
    json j = LevelFixtures::MinimalLevel();
    j["introImages"] = json::parse(R"([{"kind": "Seed", "image": "resources/images/intro/seed.svg"},
                                      {"kind": "Poison", "image": "resources/images/linked/passwd.png"},
                                      {"kind": "Worms", "image": "resources/images/etc/passwd"}])");
    c.Write("levels/Scene1.json", j.dump());
    const auto problems = LevelChecker::Check(c.Levels());
    // One problem for each link and none for the seed picture, which is an ordinary file.
    EXPECT_EQ(problems.size(), 2u) << Dump(problems);
    EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), "introImages[1].image", "outside the content folder"));
    EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), "introImages[2].image", "outside the content folder"));

    // "--check-levels ." from inside the level folder.
    fs::remove(c.Root() / "resources/images/linked/passwd.png");
    // Removing a symlink deletes the link and leaves its target alone.
    fs::remove(c.Root() / "resources/images/etc");
    j["introImages"] = json::parse(R"([{"kind": "Seed", "image": "resources/images/intro/seed.svg"}])");
    c.Write("levels/Scene1.json", j.dump());
    // The working folder belongs to the whole process. It is put back before the results are
    // judged, so later tests do not start inside a scratch folder.
    const fs::path before = fs::current_path();
    fs::current_path(c.Levels());
    const auto fromInside = LevelChecker::Check(".");
    // The comma runs the folder change first, so "levels" is looked up from the content folder. As
    // written, neither "." nor "levels" has a parent in its text, yet the picture beside the level
    // folder must still be found.
    const auto byName = (fs::current_path(c.Root()), LevelChecker::Check("levels"));
    fs::current_path(before);
    EXPECT_TRUE(fromInside.empty()) << Dump(fromInside);
    EXPECT_TRUE(byName.empty()) << Dump(byName);
}

// The digging camera moves only up and down: a pool 4.2 from the middle of a level 10 wide was
// half off the screen, and a coin at the edge could not be seen at all. Each is refused by name.
TEST(LevelCheckerTest, PoolsAndPickupsTheCamerasCannotShowAreRefused) {
    // No message fragment here, because all the cases share the same one.
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        const char* path;
    };
    // Columns are half a unit wide, so 20 of them from -5 make soil from x -5 to 5. The Gameplay
    // view, 16 high on a 9:16 screen, is 9 wide and reaches only from -4.5 to 4.5, which leaves a
    // strip of soil at each side that is never shown.
    auto wide = [](json& j) {
        j["soil"]["origin"] = {-5, -11};
        j["soil"]["columns"] = 20;
    };
    const Case cases[] = {
        {"a pool half past the side",
         [&](json& j) {
             wide(j);
             // The pool reaches 3.9 + 0.9 = 4.8, past the view's edge at 4.5 but still within the
             // soil. The fixture has three pools, so the added one is pools[3].
             j["pools"].push_back({{"kind", "Water"}, {"ellipse", {{"center", {3.9, -6}}, {"radii", {0.9, 0.5}}}}});
         },
         "pools[3]"},
        {"a coin at the edge",
         [&](json& j) {
             wide(j);
             j["flags"] = json{{"bonusLevel", true}};
             j["coins"] = json::array({json{{"position", {-4.6, -5}}}});
         },
         "coins[0].position"},
        {"a seed at the edge",
         [&](json& j) {
             wide(j);
             j["seed"] = json{{"position", {4.7, -7}}};
         },
         "seed.position"},
        {"a worm reaching past the side",
         [&](json& j) {
             wide(j);
             // The position at 4.1 is itself in view; the worm's length is what carries it past
             // 4.5.
             j["worms"] = json::array({json{{"position", {4.1, -5}}, {"length", 1.0}}});
         },
         "worms[0].position"},
        {"a pool under what the follower lets the camera reach",
         [](json& j) {
             // A view 16 high centred on y -2 reaches down to -10, just above the middle of the
             // pool at -10.1.
             j["camera"]["follower"] = {{"minMarkerY", -2}, {"minOffset", 0}, {"maxHeight", -2}};
             j["pools"][2]["ellipse"]["center"] = {0, -10.1};
         },
         "pools[2]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScratchContent c;
        c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
        json j = LevelFixtures::MinimalLevel();
        k.change(j);
        ASSERT_TRUE(LevelLoader::FromJson(j, "x").Ok()) << "the loader must accept it; the checker refuses it";
        c.Write("levels/Scene1.json", j.dump());
        const auto problems = LevelChecker::Check(c.Levels());
        EXPECT_TRUE(Has(problems, c.Label("Scene1.json"), k.path, "beyond what the digging camera shows"))
            << Dump(problems);
        // Also shows that widening the soil is no fault in itself, since it adds no problem of its
        // own.
        EXPECT_EQ(problems.size(), 1u) << Dump(problems);
    }
}

// The checker said "All level files are fine" for these prize pictures; each is now refused
// at its field, and a picture elsewhere in the resources is drawn and checked too.
TEST(LevelCheckerTest, PrizeAndOtherPicturesAreCheckedAsPictures) {
    ScratchContent c;
    c.Write("levels/levels.json", R"({"version": 1, "levels": [{"sceneNum": 1}]})");
    c.Write("levels/Scene1.json", LevelFixtures::MinimalLevel().dump());
    c.Write("resources/Art/Prizes/Good.svg", kSmallSvg);
    c.Write("resources/Art/Prizes/Garbage.svg", "\x01\x02\x03");
    c.Write("outside.svg", kSmallSvg);
    // The target is a good picture, so its place, beside resources/ and not below it, is the only
    // reason to refuse it.
    fs::create_symlink(c.Root() / "outside.svg", c.Root() / "resources/Art/Prizes/Linked.svg");
    // No prize or level names this picture, so the checker can come across it only by going
    // through the resources itself.
    c.Write("resources/Art/Flowers/Words.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><text>Hi</text></svg>)");
    // The list lies in the content folder, but its pictures are named from resources/, unlike
    // intro images, whose paths include that folder.
    c.Write("prizes.json", R"({"version": 1, "prizes": [
        {"name": "Good", "picture": "Art/Prizes/Good.svg", "size": [2, 1]},
        {"name": "Garbage", "picture": "Art/Prizes/Garbage.svg", "size": [2, 1]},
        {"name": "Linked", "picture": "Art/Prizes/Linked.svg", "size": [2, 1]}]})");
    const auto problems = LevelChecker::Check(c.Levels());
    const std::string prizes = (c.Root() / "prizes.json").generic_string();
    EXPECT_TRUE(Has(problems, prizes, "prizes[1].picture", "is not an SVG document")) << Dump(problems);
    EXPECT_TRUE(Has(problems, prizes, "prizes[2].picture", "outside the content folder")) << Dump(problems);
    EXPECT_FALSE(Has(problems, prizes, "prizes[0].picture", "")) << Dump(problems);
    // A picture that no list refers to is reported under its own file name, with "(picture)" in
    // place of a field.
    EXPECT_TRUE(
        Has(problems, (c.Root() / "resources/Art/Flowers/Words.svg").generic_string(), "(picture)", "holds text"))
        << Dump(problems);
}
