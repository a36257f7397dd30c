#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "TestHarness.h"
#include "app/App.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "app/GameScenes.h"
#include "core/SceneFader.h"
#include "core/StaticRegistry.h"
#include "levels/AutoPlayer.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "core/ScreenStack.h"
#include "levels/screens/PauseScreen.h"

namespace Orvane::Maplewick::Replay {
namespace {

namespace fs = std::filesystem;
using ::Maplewick::App::App;
using ::Maplewick::App::Options;

class ReplayPlaybackTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        recorder.reset();  // as a test's own locals, gone before the engine is torn down
        autoplay.reset();
        Engine::Log::SetFile("");
        EngineTest::TearDown();
    }
    /// Plays the autoplay through `levels` levels from a fresh save and records them.
    fs::path Record(int levels, const std::string& levelFile = "") {
        Options o;
        o.headless = true;
        o.autoplay = true;
        o.levels = levels;
        o.resetProgress = true;
        o.levelFile = levelFile;
        o.dataDir = (dir / "data").string();
        o.record = (dir / "rec").string() + "/";
        EXPECT_EQ(App(o).Run(), 0);
        return dir / "rec";
    }
    /// Starts the game with the autoplay recorded, and steps until the autoplay drags level 1's root.
    void RecordLevelOneUntilItsDrag() {
        ASSERT_TRUE(::Maplewick::App::RegisterGameScenes(Engine::Resources::ContentRoot()));
        autoplay = std::make_shared<Levels::AutoPlayer>(
            Levels::AutoPlayer::FromLevelFolder(Engine::Resources::ContentRoot() / "levels"));
        recorder = ReplayRecorder::Install({autoplay, 1, MAPLEWICK_VERSION, [](const std::string& scene) {
                                                return ::Maplewick::App::LevelFileFor(scene);
                                            }});
        ASSERT_TRUE(Engine::Runtime::LoadSceneNow("Boot"));
        SceneFader::Instance();
        for (int i = 0; i < 60 * 30 && autoplay->CurrentPhase() != Levels::AutoPlayer::Phase::Dragging; ++i) Step();
        ASSERT_EQ(autoplay->CurrentPhase(), Levels::AutoPlayer::Phase::Dragging);
    }
    std::shared_ptr<Levels::AutoPlayer> autoplay;
    std::shared_ptr<ReplayRecorder> recorder;
    /// Plays a replay back; the process's exit code.
    int Play(const fs::path& file, const std::string& levelFile = "") {
        Options o;
        o.headless = true;
        o.replay = file.string();
        o.levelFile = levelFile;
        o.dataDir = (dir / "data").string();
        return App(o).Run();
    }
    ReplayFile Read(const fs::path& file) {
        auto read = ReplayFile::Load(file.string());
        EXPECT_TRUE(read.replay) << read.error;
        return read.replay.value_or(ReplayFile{});
    }
    void Write(const ReplayFile& f, const fs::path& file) {
        std::string error;
        ASSERT_TRUE(f.Save(file.string(), error)) << error;
    }
    std::string Errors() const {
        std::string all;
        for (const auto& line : log.Lines())
            if (line.level == Engine::LogLevel::Error) all += line.text + "\n";
        return all;
    }
    Testing::ScratchDir dir{"maplewick_replay_play"};
    Engine::LogCapture log;
};

// The second level of a run is replayed on its own, from a fresh process state: it starts from
// the progress the first one left (stored level, coins) and ends as recorded.
TEST_F(ReplayPlaybackTest, ALevelOfARunPlaysBackAloneToTheSameEnd) {
    const fs::path rec = Record(2);
    ASSERT_TRUE(fs::exists(rec / "level-1.replay"));
    ASSERT_TRUE(fs::exists(rec / "level-2.replay"));
    const ReplayFile second = Read(rec / "level-2.replay");
    EXPECT_EQ(second.levelNumber, 2);
    EXPECT_EQ(second.sceneName, "Scene2");
    EXPECT_EQ(second.outcome, ReplayOutcome::Won);
    EXPECT_EQ(second.resultLine.rfind("level 2 won in ", 0), 0u) << second.resultLine;
    const auto stored =
        std::find(second.preferences.begin(), second.preferences.end(), std::pair<std::string, int>{"currentLevel", 2});
    EXPECT_NE(stored, second.preferences.end());
    EXPECT_EQ(Play(rec / "level-2.replay"), 0) << Errors();
    EXPECT_EQ(Errors(), "");
}

// A run that goes otherwise from some moment on (here the finger is 40 pixels off from frame
// 30 of the drag) is caught at the next second's checkpoint, which the error names.
TEST_F(ReplayPlaybackTest, APlayThatGoesOtherwiseFailsNamingTheFirstDifferingSecond) {
    const fs::path rec = Record(1);
    ReplayFile f = Read(rec / "level-1.replay");
    std::size_t press = 0;
    while (press < f.steps.size() &&
           !(f.steps[press].input.down && f.steps[press + 1].input.held && f.steps[press + 30].input.held))
        ++press;  // the drag's press, not a tap's
    ASSERT_LT(press + 30, f.steps.size());
    const std::size_t from = press + 30;
    for (std::size_t i = from; i < f.steps.size() && f.steps[i].input.held; ++i) f.steps[i].input.mouse.x += 40;
    Write(f, dir / "changed.replay");
    EXPECT_EQ(Play(dir / "changed.replay"), 1);
    const int second = static_cast<int>(from / 60) + 1;  // the first checkpoint after the change
    const std::string errors = Errors();
    EXPECT_NE(errors.find("differs at second " + std::to_string(second) + " (frames"), std::string::npos) << errors;
}

// A replay names the level file it was played on by its hash: a file changed since is refused
// with both hashes, and one recorded by another version of the game is refused by version.
TEST_F(ReplayPlaybackTest, AChangedLevelFileOrAnotherVersionIsRefusedByName) {
    fs::create_directories(dir / "levels");
    const fs::path level = dir / "levels" / "Scene1.json";
    fs::copy_file(Engine::Resources::ContentRoot() / "levels" / "Scene1.json", level);
    const fs::path rec = Record(1, level.string());
    const ReplayFile f = Read(rec / "level-1.replay");
    EXPECT_EQ(Play(rec / "level-1.replay", level.string()), 0) << Errors();

    { std::ofstream(level, std::ios::app) << "\n"; }
    std::ifstream in(level, std::ios::binary);
    const std::string changed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    log.Clear();
    EXPECT_EQ(Play(rec / "level-1.replay", level.string()), 1);
    std::string errors = Errors();
    EXPECT_NE(errors.find(ReplayFile::HashText(f.levelHash)), std::string::npos) << errors;
    EXPECT_NE(errors.find(ReplayFile::HashText(ReplayFile::LevelHashOf(changed))), std::string::npos) << errors;

    ReplayFile old = f;
    old.gameVersion = "0.0.1";
    Write(old, dir / "old.replay");
    log.Clear();
    EXPECT_EQ(Play(dir / "old.replay"), 1);
    errors = Errors();
    EXPECT_NE(errors.find("recorded by Maplewick 0.0.1; this is Maplewick " MAPLEWICK_VERSION), std::string::npos)
        << errors;
}

// What the pause menu saves: the level as far as it was played, unfinished, which plays back to
// the same state at the same frame.
TEST_F(ReplayPlaybackTest, ALevelSavedMidwayPlaysBackToTheMomentItWasSaved) {
    ASSERT_NO_FATAL_FAILURE(RecordLevelOneUntilItsDrag());
    Step(90);  // well into the drag
    const auto saved = recorder->Current();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->outcome, ReplayOutcome::Unfinished);
    EXPECT_EQ(saved->sceneName, "Scene1");
    EXPECT_GT(saved->steps.size(), 90u);
    Write(*saved, dir / "midway.replay");
    Engine::Runtime::Reset();
    CoreFramework::StaticRegistry::ResetAll();
    EXPECT_EQ(Play(dir / "midway.replay"), 0) << Errors();
}

// A pause opened and closed by key while digging is part of the recording: the playback pauses at
// the same frames, and without those keys the same pointer plays otherwise.
TEST_F(ReplayPlaybackTest, KeysThatPauseArePlayedBackAtTheirFrames) {
    ASSERT_NO_FATAL_FAILURE(RecordLevelOneUntilItsDrag());
    Step(20);
    auto toggle = [&] {
        ASSERT_TRUE(Levels::PauseScreen::Toggle());
        recorder->Note(ReplayCommand::TogglePause);
    };
    toggle();
    Step(45);  // the autoplay leaves a pause open a while before it resumes by the button
    if (Testing::PlayedLevel().screens.Get()->Paused()) toggle();
    Step(150);
    const auto saved = recorder->Current();
    ASSERT_TRUE(saved);
    std::size_t withKeys = 0;
    for (const ReplayStep& s : saved->steps) withKeys += s.commands.empty() ? 0 : 1;
    EXPECT_GE(withKeys, 1u);
    Write(*saved, dir / "paused.replay");
    ReplayFile withoutKeys = *saved;
    for (ReplayStep& s : withoutKeys.steps) s.commands.clear();
    Write(withoutKeys, dir / "unpaused.replay");
    Engine::Runtime::Reset();
    CoreFramework::StaticRegistry::ResetAll();

    EXPECT_EQ(Play(dir / "paused.replay"), 0) << Errors();
    Engine::Runtime::Reset();
    CoreFramework::StaticRegistry::ResetAll();
    log.Clear();
    EXPECT_EQ(Play(dir / "unpaused.replay"), 1);
    EXPECT_NE(Errors().find("differs"), std::string::npos) << Errors();
}

TEST_F(ReplayPlaybackTest, ADamagedFileIsRefusedWithoutPlaying) {
    { std::ofstream(dir / "bad.replay", std::ios::binary) << "MWRP\x01garbage"; }
    EXPECT_EQ(Play(dir / "bad.replay"), 1);
    EXPECT_NE(Errors().find("bad.replay: damaged"), std::string::npos) << Errors();
}

// The golden replays: one autoplayed run of every shipped level, recorded by
// scripts/record-golden. A change that alters play fails here with the level and the first
// second that differs; a change meant to alter play re-records them with that script.
class GoldenReplayTest : public ReplayPlaybackTest, public ::testing::WithParamInterface<std::string> {};

std::vector<std::string> GoldenReplays() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(MAPLEWICK_TESTS_DIR) / "replay" / "golden"))
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

TEST_P(GoldenReplayTest, PlaysAsRecorded) {
    const fs::path file = fs::path(MAPLEWICK_TESTS_DIR) / "replay" / "golden" / (GetParam() + ".replay");
    EXPECT_EQ(Play(file), 0) << GetParam() << ": " << Errors()
                             << "(if play was changed on purpose, re-record with scripts/record-golden)";
}

INSTANTIATE_TEST_SUITE_P(Shipped, GoldenReplayTest, ::testing::ValuesIn(GoldenReplays()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// Every shipped level has its golden replay (a level added without one is not guarded).
TEST(GoldenReplays, OnePerShippedLevel) {
    std::ifstream in(fs::path(MAPLEWICK_CONTENT_DIR) / "levels" / "levels.json");
    const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t levels = 0;
    for (std::size_t at = list.find("\"sceneNum\""); at != std::string::npos; at = list.find("\"sceneNum\"", at + 1))
        ++levels;
    const auto names = GoldenReplays();
    ASSERT_EQ(names.size(), levels);
    for (std::size_t n = 1; n <= levels; ++n)
        EXPECT_NE(std::find(names.begin(), names.end(), "level-" + std::to_string(n)), names.end()) << n;
}

}  // namespace
}  // namespace Orvane::Maplewick::Replay
