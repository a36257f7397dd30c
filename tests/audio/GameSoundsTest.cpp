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

    // Registers the shipped level of scene `num`, opens the sound with a trace and lets the
    // autoplayer (aiming at poison when asked) play it from the start.
    void Start(int num, bool intoPoison) {
        const auto dir = LevelChecker::DefaultLevelDir();
        auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(num), LevelList::SceneFileName(num));
        ASSERT_TRUE(loaded.Ok());
        level = *loaded.level;
        auto info = std::make_shared<LevelsInfo>();
        info->levels.push_back({num});
        const std::string scene = "Scene" + std::to_string(num);
        Engine::Runtime::RegisterScene(
            scene, [this, info](Engine::Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
        ASSERT_TRUE(Testing::OpenDummyAudio());
        Audio::SoundBank::Load(TracePath());
        player = std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(dir, intoPoison));
        Engine::Runtime::SetInputSource(player);
        Engine::PreferenceStore::SetInt("currentLevel", 1);
        ASSERT_TRUE(Engine::Runtime::LoadSceneNow(scene));
    }
    template <class F>
    void RunUntil(F done) {
        for (double end = Now() + 90; Now() < end && !done();) Step();
        StepSeconds(1.5);  // the end screen and its sound come a moment after the end
    }
    std::string TracePath() const { return (scratch.Path() / "trace.txt").string(); }

    // The cues played, in order; fails unless `expected` appear in that order.
    std::string ExpectInOrder(std::initializer_list<const char*> expected) {
        std::vector<std::string> cues;
        std::ifstream in(TracePath());
        std::string line, all;
        while (std::getline(in, line)) cues.push_back(line.substr(line.find(' ') + 1));
        for (const auto& c : cues) all += c + " ";
        size_t at = 0;
        for (const char* cue : expected) {
            while (at < cues.size() && cues[at] != cue) ++at;
            EXPECT_LT(at, cues.size()) << cue << " missing or out of order in: " << all;
            ++at;
        }
        return all;
    }

    Testing::ScratchDir scratch;
    LevelDefinition level;
    std::shared_ptr<AutoPlayer> player;
};

TEST_F(GameSoundsTest, LevelOnePlaysItsEventsInOrder) {
    Start(1, false);
    RunUntil([&] { return player->LevelsWon() > 0; });
    ASSERT_EQ(player->LevelsWon(), 1) << player->Problem();
    const std::string all =
        ExpectInOrder({"Dig", "Drink", "MarkerGreen", "Drink", "AbsorbWave", "FruitTap", "CoinLand", "Win"});
    for (const char* never : {"Poison", "RockCrash", "PlantSnap", "Lose"})
        EXPECT_EQ(all.find(never), std::string::npos) << all;
}

TEST_F(GameSoundsTest, DrinkingPoisonBubblesAndLoses) {
    const auto dir = LevelChecker::DefaultLevelDir();
    auto list = LevelList::FromFile(dir / LevelList::FileName, LevelList::FileName);
    ASSERT_TRUE(list.list);
    int poisoned = 0;
    for (int num : list.list->SceneNums()) {
        auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(num), LevelList::SceneFileName(num));
        if (!loaded.Ok()) continue;
        for (const auto& pool : loaded.level->pools)
            if (pool.kind == LiquidKind::Poison && poisoned == 0) poisoned = num;
    }
    ASSERT_NE(poisoned, 0) << "no shipped level has poison";
    Start(poisoned, true);
    RunUntil([&] { return player->LevelsLost() > 0; });
    ASSERT_EQ(player->LevelsLost(), 1) << player->Problem();
    const std::string all = ExpectInOrder({"Dig", "Poison", "Lose"});
    EXPECT_EQ(all.find("Win"), std::string::npos) << all;
}

}  // namespace
