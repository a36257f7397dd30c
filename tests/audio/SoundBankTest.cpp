#include "audio/SoundBank.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <chrono>

#include "MixRecorder.h"
#include "ScratchDir.h"
#include "TestHarness.h"
#include "audio/DigScrape.h"
#include "platform/Audio.h"
#include "platform/Button.h"

using namespace Orvane::Maplewick::Audio;
using Testing::MixRecorder;

namespace {

class SoundBankTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        SoundBank::Unload();
        Engine::Audio::Close();
        EngineTest::TearDown();
    }
    void Load(const std::string& trace = {}) {
        ASSERT_TRUE(Testing::OpenDummyAudio());
        SoundBank::Load(trace);
        ASSERT_TRUE(SoundBank::Loaded());
    }
};

// Coins that follow each other climb a step each; after a pause the climb starts again.
TEST_F(SoundBankTest, SuccessiveCoinsRiseAndAPauseStartsOver) {
    Load();
    EXPECT_EQ(SoundBank::Play(SoundCue::CoinLand), 0);
    StepSeconds(0.5);
    EXPECT_EQ(SoundBank::Play(SoundCue::CoinLand), 1);
    StepSeconds(0.5);
    EXPECT_EQ(SoundBank::Play(SoundCue::CoinLand), 2);
    EXPECT_EQ(SoundBank::Play(SoundCue::FruitTap), 0);  // each cue climbs on its own
    StepSeconds(SoundBank::kChainSeconds + 0.1);
    EXPECT_EQ(SoundBank::Play(SoundCue::CoinLand), 0);
    // A long burst tops out at the highest step instead of running off the scale.
    int last = 0;
    for (int i = 0; i < 20; ++i) last = SoundBank::Play(SoundCue::CoinLand);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(SoundBank::Play(SoundCue::Win), 0);  // not a rising cue
}

// The switches are read from the preferences when the bank loads, and stored when set.
TEST_F(SoundBankTest, StoredSwitchesSilenceTheGameFromTheStart) {
    Engine::PreferenceStore::SetInt("SoundOpen", 0);
    Engine::PreferenceStore::SetInt("MusicOpen", 0);
    MixRecorder mix;
    Load();
    EXPECT_FALSE(Engine::Audio::EffectsOn());
    EXPECT_FALSE(Engine::Audio::MusicOn());
    EXPECT_EQ(SoundBank::Play(SoundCue::Drink), -1);
    EXPECT_EQ(MixRecorder::Peak(mix.Listen(200)), 0.0f);
    SoundBank::SetSoundOpen(true);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("SoundOpen", 0), 1);
    EXPECT_EQ(SoundBank::Play(SoundCue::Drink), 0);
    EXPECT_GT(MixRecorder::Peak(mix.Listen(200)), 0.05f);
    SoundBank::SetMusicOpen(true);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("MusicOpen", 0), 1);
    EXPECT_TRUE(Engine::Audio::MusicOn());
}

TEST_F(SoundBankTest, MissingSwitchesMeanOn) {
    EXPECT_TRUE(SoundBank::IsSoundOpen());
    EXPECT_TRUE(SoundBank::IsMusicOpen());
    Load();
    EXPECT_TRUE(Engine::Audio::EffectsOn());
    EXPECT_TRUE(Engine::Audio::MusicOn());
}

// The trace names each cue played, with the mix time it was played at; a tap on any button
// plays the tap sound.
TEST_F(SoundBankTest, TraceListsThePlayedCues) {
    Testing::ScratchDir dir;
    const auto trace = (dir.Path() / "trace.txt").string();
    Load(trace);
    SoundBank::Play(SoundCue::Drink);
    SoundBank::Digging();
    Engine::GameObject* obj = Engine::Runtime::CreateObject("button");
    obj->AddComponent<Engine::Button>()->Click();
    std::ifstream in(trace);
    std::string lines, line;
    while (std::getline(in, line)) lines += line.substr(line.find(' ') + 1) + ",";
    EXPECT_EQ(lines, "Drink,Dig,ButtonTap,");
}

// Without a device the bank stays empty and silent, and says nothing more than the facade.
TEST_F(SoundBankTest, WithoutADeviceEveryCueIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log.Clear();
    EXPECT_FALSE(Engine::Audio::Open());
    SoundBank::Load();
    EXPECT_FALSE(SoundBank::Loaded());
    for (int c = 0; c < kSoundCueCount; ++c) EXPECT_EQ(SoundBank::Play(static_cast<SoundCue>(c)), -1);
    for (int i = 0; i < 30; ++i) SoundBank::Digging();
    Step(10);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Made in the background, the sounds arrive at a later poll; cues before then are silent, and
// closing the game while the worker still synthesises waits for it.
TEST_F(SoundBankTest, SoundsMadeInTheBackgroundArriveAtAPoll) {
    ASSERT_TRUE(Testing::OpenDummyAudio());
    SoundBank::LoadInBackground();
    const bool early = SoundBank::Loaded();
    EXPECT_FALSE(early);
    if (!SoundBank::Poll()) {
        EXPECT_EQ(SoundBank::Play(SoundCue::CoinLand), -1);
    }
    for (int i = 0; i < 2000 && !SoundBank::Poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(SoundBank::Loaded());
    EXPECT_EQ(SoundBank::Play(SoundCue::CoinLand), 0);

    SoundBank::Unload();
    SoundBank::LoadInBackground();
    SoundBank::Unload();  // at once, with the synthesis under way
    EXPECT_FALSE(SoundBank::Poll());
    SoundBank::Load();  // and a plain load after it still works
    EXPECT_TRUE(SoundBank::Loaded());
}

// The scrape grows with the root's speed, holds while it moves and fades out when it stops.
TEST(DigScrapeTest, FollowsTheRootsMovement) {
    auto run = [](DigScrape& scrape, float movesPerSecond, float seconds) {
        const float dt = 1.0f / 60.0f;
        float owed = 0.0f;
        for (float t = 0.0f; t < seconds; t += dt) {
            owed += movesPerSecond * dt;
            for (; owed >= 1.0f; owed -= 1.0f) scrape.Moved();
            scrape.Update(dt);
        }
        return scrape.Volume();
    };
    DigScrape slow, fast;
    EXPECT_TRUE(slow.Moved());  // the first move after a silence starts the scrape
    EXPECT_FALSE(slow.Moved());
    const float slowVolume = run(slow, 3.0f, 1.0f);
    const float fastVolume = run(fast, DigScrape::kFullRate, 1.0f);
    EXPECT_GT(slowVolume, 0.1f);
    EXPECT_GT(fastVolume, slowVolume * 1.5f);
    EXPECT_NEAR(fastVolume, DigScrape::kMaxVolume, 0.15f);
    EXPECT_LT(run(fast, 0.0f, 0.3f), fastVolume * 0.5f);  // fading soon after the root stops
    EXPECT_EQ(run(fast, 0.0f, 2.0f), 0.0f);
    EXPECT_TRUE(fast.Moved());
}

}  // namespace
