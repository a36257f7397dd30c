// The game's events play their cues: level 1 played by the autoplayer through the pointer,
// with the sound device open, leaves a trace of the cues in the order a player hears them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "MixRecorder.h"
#include "ScratchDir.h"
#include "audio/SoundBank.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Audio.h"

using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {

class GameSoundsTest : public Testing::GameTest {
protected:
    void TearDown() override {
        Audio::SoundBank::Unload();
        Engine::Audio::Close();
        GameTest::TearDown();
    }
};

std::vector<std::string> ReadCues(const std::string& path) {
    std::vector<std::string> cues;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) cues.push_back(line.substr(line.find(' ') + 1));
    return cues;
}

TEST_F(GameSoundsTest, LevelOnePlaysItsEventsInOrder) {
    const auto dir = LevelChecker::DefaultLevelDir();
    auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(1), LevelList::SceneFileName(1));
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({1});
    Engine::Runtime::RegisterScene("Scene1",
                                   [&level, info](Engine::Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });

    Testing::ScratchDir scratch;
    const std::string trace = (scratch.Path() / "trace.txt").string();
    ASSERT_TRUE(Testing::OpenDummyAudio());
    Audio::SoundBank::Load(trace);
    auto player = std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(dir));
    Engine::Runtime::SetInputSource(player);
    Engine::PreferenceStore::SetInt("currentLevel", 1);
    ASSERT_TRUE(Engine::Runtime::LoadSceneNow("Scene1"));
    for (double end = Now() + 90; Now() < end && player->LevelsWon() == 0;) Step();
    ASSERT_EQ(player->LevelsWon(), 1) << player->Problem();
    StepSeconds(1.5);  // the win screen and its sound come a moment after the win

    const auto cues = ReadCues(trace);
    std::string all;
    for (const auto& c : cues) all += c + " ";
    // Each expected cue appears, after the one before it.
    size_t at = 0;
    for (const char* expected : {"Dig", "Drink", "MarkerGreen", "Drink", "AbsorbWave", "FruitTap", "CoinLand", "Win"}) {
        while (at < cues.size() && cues[at] != expected) ++at;
        ASSERT_LT(at, cues.size()) << expected << " missing or out of order in: " << all;
        ++at;
    }
    for (const char* never : {"Poison", "RockCrash", "PlantSnap", "Lose"})
        EXPECT_EQ(all.find(never), std::string::npos) << all;
}

}  // namespace
