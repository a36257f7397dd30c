#include "app/App.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "ScratchDir.h"
#include "TestHarness.h"
#include "editor/SharedLevel.h"
#include "levels/LevelLoader.h"
#include "levels/LevelList.h"
#include "platform/PngReader.h"
#include "platform/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Maplewick::App {
namespace {

namespace fs = std::filesystem;

class AppTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        Engine::Log::SetFile("");
        EngineTest::TearDown();
    }
    Testing::ScratchDir dir{"maplewick_app_test"};
};

TEST_F(AppTest, HeadlessRunWritesScreenshotsAndKeepsPreferences) {
    Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.screenshotDir = (dir / "shots").string();
    EXPECT_EQ(App(o).Run(), 0);
    int pngs = 0;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_GT(entry.file_size(), 0u);
        ++pngs;
    }
    EXPECT_GT(pngs, 1);
    EXPECT_TRUE(fs::exists(dir / "data" / "maplewick.log"));
}

// What a player sees of level 1 played through the pointer: every picture shows something
// (not one flat colour), one shows the root in its tunnel in the soil, and one the win screen.
TEST_F(AppTest, AnAutoplayedFirstLevelIsPhotographedFromTheRootInTheSoilToTheWinScreen) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = 1;
    o.resetProgress = true;
    o.dataDir = (dir / "data").string();
    o.screenshotDir = (dir / "shots").string();
    ASSERT_EQ(App(o).Run(), 0);

    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    ASSERT_GT(shots.size(), 3u);

    auto near = [](glm::u8vec4 p, std::uint32_t rgb, int tolerance) {
        const int c[3] = {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                          static_cast<int>(rgb & 0xFF)};
        return std::abs(p.r - c[0]) <= tolerance && std::abs(p.g - c[1]) <= tolerance &&
               std::abs(p.b - c[2]) <= tolerance;
    };
    // Soil is drawn in shades between its top and its deepest colour.
    auto soil = [](glm::u8vec4 p) {
        const float t = std::clamp((0x8A - p.r) / float(0x8A - 0x5E), 0.0f, 1.0f);
        return p.r >= 0x5E - 3 && p.r <= 0x8A + 3 && std::abs(p.g - (0x5A + t * (0x3B - 0x5A))) <= 4 &&
               std::abs(p.b - (0x3B + t * (0x26 - 0x3B))) <= 4;
    };
    bool rootInSoil = false;
    bool winScreen = false;
    for (const fs::path& shot : shots) {
        SCOPED_TRACE(shot.filename().string());
        const auto image = Engine::PngReader::Read(shot.string());
        ASSERT_NE(image, nullptr);
        std::set<std::uint32_t> colours;
        int soilPixels = 0, tunnelPixels = 0, rootPixels = 0, buttonPixels = 0;
        for (int y = 0; y < image->Height(); y += 2) {
            for (int x = 0; x < image->Width(); x += 2) {
                const glm::u8vec4 p = image->Pixel(x, y);
                if (colours.size() < 64) colours.insert((p.r << 16) | (p.g << 8) | p.b);
                soilPixels += soil(p);
                tunnelPixels += near(p, 0x2B1A10, 8);
                rootPixels += near(p, 0xE9D3A6, 8);
                buttonPixels += near(p, 0x1D8348, 4);
            }
        }
        EXPECT_GT(colours.size(), 8u);
        rootInSoil |= soilPixels > 5000 && tunnelPixels > 300 && rootPixels > 200;
        winScreen |= buttonPixels > 2000;  // the big "Next level" button
    }
    EXPECT_TRUE(rootInSoil);
    EXPECT_TRUE(winScreen);
}

TEST_F(AppTest, ResetProgressClearsTheSave) {
    Engine::PreferenceStore::Open((dir / "data").string());
    Engine::PreferenceStore::SetInt("coins", 250);
    Options o;
    o.headless = true;
    o.levels = 1;
    o.dataDir = (dir / "data").string();
    o.resetProgress = true;
    EXPECT_EQ(App(o).Run(), 0);
    Engine::PreferenceStore::Open((dir / "data").string());
    EXPECT_FALSE(Engine::PreferenceStore::HasKey("coins"));
}

// An author plays one level file from anywhere, without the level list, and the player's own
// save is left as it was.
TEST_F(AppTest, ALevelFileIsPlayedByItselfAndLeavesTheSaveAlone) {
    fs::copy_file(fs::path(MAPLEWICK_CONTENT_DIR) / "levels" / "Scene2.json", dir / "MyLevel.json");
    Engine::PreferenceStore::Open((dir / "data").string());
    Engine::PreferenceStore::SetInt("currentLevel", 5);
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = 2;  // the one level plays again as the next level
    o.dataDir = (dir / "data").string();
    o.levelFile = (dir / "MyLevel.json").string();
    EXPECT_EQ(App(o).Run(), 0);
    EXPECT_EQ(log.Count("Autoplay: 2 of 2 levels won", Engine::LogLevel::Info), 1);
    Engine::PreferenceStore::Open((dir / "data").string());
    EXPECT_EQ(Engine::PreferenceStore::GetInt("currentLevel", 0), 5);

    // A file named after its scene plays as that level, as it does in the list (it said level 1).
    fs::copy_file(fs::path(MAPLEWICK_CONTENT_DIR) / "levels" / "Scene4.json", dir / "Scene4.json");
    o.levels = 1;
    o.levelFile = (dir / "Scene4.json").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(App(o).Run(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("level 4 won"), std::string::npos) << out;
    EXPECT_EQ(out.find("level 1 "), std::string::npos) << out;
}

// A share link's level plays by itself as a level file does; a damaged link starts the game as
// ever, saying why, and the player's progress is untouched either way.
TEST_F(AppTest, ASharedLevelPlaysAndADamagedLinkStartsTheGameSayingWhy) {
    std::string error;
    const auto text = Orvane::Maplewick::Levels::LevelLoader::ReadFileText(
        fs::path(MAPLEWICK_CONTENT_DIR) / "levels" / "Scene4.json", error);
    ASSERT_TRUE(text) << error;
    const std::string code = Orvane::Maplewick::Editor::SharedLevel::CodeFor(*text, MAPLEWICK_CONTENT_DIR, error);
    ASSERT_FALSE(code.empty()) << error;
    Engine::PreferenceStore::Open((dir / "data").string());
    Engine::PreferenceStore::SetInt("currentLevel", 5);
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.dataDir = (dir / "data").string();
    o.share = code;
    testing::internal::CaptureStdout();
    EXPECT_EQ(App(o).Run(), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Shared level accepted by the checker"), std::string::npos) << out;
    EXPECT_NE(out.find("Autoplay: 1 of 1 levels won"), std::string::npos) << out;
    Engine::PreferenceStore::Open((dir / "data").string());
    EXPECT_EQ(Engine::PreferenceStore::GetInt("currentLevel", 0), 5);

    // Cut short: refused with the reason, and the game's own list plays on from the save.
    o.share = code.substr(0, code.size() / 2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(App(o).Run(), 0);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Shared level refused: the share code is cut short"), std::string::npos) << out;
    EXPECT_NE(out.find("level 5 won"), std::string::npos) << out;
}

// A broken file, or one that names a picture outside the content folder, is refused with the
// file and the field, and the run ends with exit code 1.
TEST_F(AppTest, ARefusedLevelFileNamesItsFieldAndExitsWithOne) {
    const std::string good = R"({ "version": 1,
      "soil": { "origin": [-4.5, -11], "blockSize": 0.5, "columns": 18, "rows": 22 },
      "pot": { "position": [0, 0] }, "tree": { "kind": "Apple", "fruit": [{ "offset": [0, 2] }] },
      "roots": [{ "startPoint": [0, -0.5], "segmentTemplates": ["RootSegmentA"],
                  "thickness": { "keys": [[0, 0.3], [2, 1.2]] }, "waterCountThreshold": 0 }],
      "pools": [{ "kind": "Water", "ellipse": { "center": [0, -4], "radii": [1, 0.5] } },
                { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }],
      "camera": { "cameras": [{ "code": "Main", "priority": 11, "position": [0, -3, -10] },
        { "code": "Gameplay", "position": [0, -3, -10], "followsRoot": true },
        { "code": "Minigame", "position": [0, 2.5, -10] }] } })";
    const struct {
        const char* name;
        std::string from;  // the part of the good file this case changes
        std::string to;
        const char* field;
    } cases[] = {
        {"Broken.json", R"("pot": { "position": [0, 0] })",
         R"("pot": { "position": [0, 0], "startWaterLevel": "high" })", "pot.startWaterLevel"},
        {"Escape.json", R"("version": 1,)",
         R"("version": 1, "introImages": [{ "kind": "Seed", "image": "../../secret.png" }],)", "introImages[0].image"},
        {"Absolute.json", R"("version": 1,)",
         R"("version": 1, "introImages": [{ "kind": "Seed", "image": "/etc/passwd" }],)", "introImages[0].image"},
        // The loader takes it, the checker does not: it was warned about and then lost for ever.
        {"RockAtTheStart.json", R"("version": 1,)",
         R"("version": 1, "rocks": [{ "outline": [[-0.5, -1], [0.5, -1], [0.5, -1.7], [-0.5, -1.7]] }],)", "roots[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        std::ofstream(dir / c.name) << text;
        log.Clear();
        Options o;
        o.headless = true;
        o.autoplay = true;
        o.levelFile = (dir / c.name).string();
        EXPECT_EQ(App(o).Run(), 1);
        EXPECT_EQ(log.Count((dir / c.name).generic_string() + ": " + c.field, Engine::LogLevel::Error), 1);
    }
}

}  // namespace
}  // namespace Maplewick::App

namespace Maplewick::App {
namespace {

/// A content folder of its own: the shipped resources, and level files the test writes.
class BrokenContentTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        fs::create_directories(content / "levels");
        fs::create_directory_symlink(fs::path(MAPLEWICK_CONTENT_DIR) / "resources", content / "resources");
        Engine::Resources::SetContentRoot(content);
    }
    void TearDown() override {
        Engine::Resources::SetContentRoot({});
        AppTest::TearDown();
    }
    int Shots() {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "shots")) ++n;
        return n;
    }
    Options Headless(bool autoplay) {
        Options o;
        o.headless = true;
        o.autoplay = autoplay;
        o.dataDir = (dir / "data").string();
        o.screenshotDir = (dir / "shots").string();
        return o;
    }
    const fs::path content = dir / "content";
};

// An empty or damaged level list used to leave the player on the title card for ever, with
// the reason only in the log.
TEST_F(BrokenContentTest, AnUnreadableLevelListIsShownOnScreenWithItsFileAndFieldAndTheRunEnds) {
    for (const char* text : {"", R"({"version": 1, "levels": []})"}) {
        SCOPED_TRACE(text);
        std::ofstream(content / "levels" / "levels.json") << text;
        fs::remove_all(dir / "shots");
        App app(Headless(true));
        EXPECT_EQ(app.Run(), 1);
        EXPECT_EQ(Shots(), 1);
        std::string all;
        for (const auto& n : app.Notices()) all += n + "\n";
        EXPECT_NE(all.find((content / "levels" / "levels.json").string()), std::string::npos) << all;
        EXPECT_NE(all.find("(expected"), std::string::npos) << all;
        EXPECT_NE(all.find("Esc quits"), std::string::npos) << all;
    }
}

// A refused level card stays on screen for good; it is photographed once, not every few
// seconds until the autoplay's time runs out.
TEST_F(BrokenContentTest, ABrokenLevelInAHeadlessAutoplayIsPhotographedOnceAndTheRunEnds) {
    std::ofstream(content / "levels" / "levels.json") << R"({"version": 1, "levels": [{"sceneNum": 1}]})";
    std::ofstream(content / "levels" / "Scene1.json") << R"({"version": 1})";
    Options o = Headless(true);
    EXPECT_EQ(App(o).Run(), 1);
    EXPECT_LE(Shots(), 4);  // boot, the level, its refused card, the last frame
    EXPECT_LT(Engine::GameTime::UnscaledTime(), 30.0);
}

// Saving trouble is said on screen, not only in the terminal.
TEST_F(AppTest, APreferenceFileThatCannotBeReadIsNamedOnScreenAndThePlayGoesOn) {
    fs::create_directories(dir / "data");
    fs::create_symlink("/proc/self/mem", dir / "data" / "prefs.json");
    Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    App app(o);
    EXPECT_EQ(app.Run(), 0);
    ASSERT_EQ(app.Notices().size(), 1u);
    EXPECT_NE(app.Notices()[0].find("playing without saving"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(dir / "data" / "prefs.json"));
}

}  // namespace
}  // namespace Maplewick::App

namespace Maplewick::App {
namespace {

// Several levels in one process: what one level leaves behind (flags, states) must not stop
// the next one from being won.
TEST_F(AppTest, AHeadlessAutoplayWinsThreeLevelsInARow) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = 3;
    o.dataDir = (dir / "data").string();
    testing::internal::CaptureStdout();
    const int code = App(o).Run();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("Autoplay: 3 of 3 levels won"), std::string::npos) << out;
}

}  // namespace
}  // namespace Maplewick::App

namespace Maplewick::App {
namespace {

// Past the end of the level list the endless garden goes on: the autoplay plays generated
// levels and wins them, and each one's seed is kept so that it can be played again.
TEST_F(AppTest, AnAutoplayPastTheEndOfTheListGoesOnIntoGeneratedLevelsAndWinsThem) {
    struct Case {
        const char* name;
        int storedLevel, levels;  // the stored level counts from the last listed one
        int firstGarden;          // the garden level the run reaches first
    };
    const auto list = Orvane::Maplewick::Levels::LevelList::FromFile(
        std::filesystem::path(MAPLEWICK_CONTENT_DIR) / "levels" / "levels.json", "levels.json");
    ASSERT_TRUE(list.list);
    const int listed = static_cast<int>(list.list->SceneNums().size());
    const Case cases[] = {
        {"everything already won", listed + 1, 2, 1},
        {"the list runs out", listed, 2, 1},
        {"deep in the garden", listed + 12, 1, 12},  // a bonus level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / c.name / "data";
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << "{\"currentLevel\": " << c.storedLevel << "}";
        Options o;
        o.headless = true;
        o.autoplay = true;
        o.levels = c.levels;
        o.dataDir = data.string();
        testing::internal::CaptureStdout();
        const int code = App(o).Run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << out;
        EXPECT_NE(out.find(fmt::format("Autoplay: {0} of {0} levels won, 0 lost\n", c.levels)), std::string::npos)
            << out;
        const int last = c.storedLevel + c.levels - 1;
        EXPECT_NE(out.find(fmt::format("level {} won", last)), std::string::npos) << out;
        std::ifstream in(data / "prefs.json");
        const auto prefs = nlohmann::json::parse(in);
        EXPECT_EQ(prefs.value("currentLevel", 0), last + 1);
        const std::string key = fmt::format("EndlessSeed{}", c.firstGarden);
        ASSERT_TRUE(prefs.contains(key)) << prefs.dump();
        EXPECT_GE(prefs[key].get<int>(), 1);
    }
}

// A level the autoplay cannot win (its camera loses the tip) ends the run with the reason and
// a failure, once no level was won for a bounded time.
TEST_F(BrokenContentTest, AnAutoplayThatWinsNothingStopsWithTheReasonAndFails) {
    std::ofstream(content / "levels" / "levels.json") << R"({"version": 1, "levels": [{"sceneNum": 1}]})";
    std::ifstream in(fs::path(MAPLEWICK_CONTENT_DIR) / "levels" / "Scene12.json");
    auto level = nlohmann::json::parse(in);
    for (auto& camera : level["camera"]["cameras"]) camera.erase("followsRoot");
    std::ofstream(content / "levels" / "Scene1.json") << level.dump();
    testing::internal::CaptureStdout();
    const int code = App(Headless(true)).Run();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("Autoplay: 0 of 1 levels won"), std::string::npos) << out;
    EXPECT_NE(out.find("; stopped: no level won in 180 s (Scene1, attempt "), std::string::npos) << out;
    EXPECT_LT(Engine::GameTime::UnscaledTime(), 200.0);
}

}  // namespace
}  // namespace Maplewick::App

namespace Maplewick::App {
namespace {

// The shop reached without a player: from each win screen the autoplay opens it, picks the
// first locked tree and unlocks it through the panel's own buttons.
TEST_F(AppTest, AnAutoplayVisitingTheShopUnlocksATreeFromEachWinScreen) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.visitShop = true;
    o.levels = 3;  // the run ends at the third win, before its win screen is left
    o.dataDir = (dir / "data").string();
    testing::internal::CaptureStdout();
    const int code = App(o).Run();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    std::ifstream in(dir / "data" / "prefs.json");
    const auto saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved.value("AppleUnlock", 0), 1);
    EXPECT_EQ(saved.value("OrangeUnlock", 0), 1);
    EXPECT_EQ(saved.value("PearUnlock", 0), 0);
    EXPECT_EQ(saved.value("ShopTree", -1), 1);  // the tree just unlocked is the one chosen
}

}  // namespace
}  // namespace Maplewick::App
