#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MixRecorder.h"
#include "audio/SoundDesigner.h"
#include "platform/Log.h"

using Engine::Audio;
using Testing::MixRecorder;
using Testing::SteadyTone;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderr(false);
        ASSERT_TRUE(Testing::OpenDummyAudio());
    }
    void TearDown() override {
        Audio::Close();
        Engine::Log::SetStderr(true);
    }
};

// Ten plays of a sound limited to three voices sound like three, not ten: the mix's level is
// that of three voices, and the older voices made way.
TEST_F(AudioTest, AVoiceLimitKeepsABurstFromStacking) {
    MixRecorder mix;
    const Engine::SoundId tone = Audio::AddSound("tone", {SteadyTone(0.1f, 1.0f)}, 3);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Audio::Play(tone));
    EXPECT_EQ(Audio::PlayingVoices(tone), 3);
    const auto heard = mix.Listen(300);
    ASSERT_FALSE(heard.empty()) << "the dummy device mixes in real time";
    const float peak = MixRecorder::Peak(heard);
    EXPECT_GT(peak, 0.15f);
    EXPECT_LT(peak, 0.31f) << "more than three voices sounded";
}

// Twenty loud sounds at once through the real mixer: the output never passes the ceiling.
TEST_F(AudioTest, ManyLoudSoundsAtOnceNeverClip) {
    MixRecorder mix;
    for (int i = 0; i < 20; ++i) {
        const auto id = Audio::AddSound("loud", {SteadyTone(0.7f, 0.6f, 200.0f + 30.0f * static_cast<float>(i))}, 1);
        EXPECT_TRUE(Audio::Play(id));
    }
    const auto heard = mix.Listen(300);
    ASSERT_FALSE(heard.empty());
    EXPECT_LE(MixRecorder::Peak(heard), Audio::kCeiling + 1e-6f);
    EXPECT_GT(MixRecorder::Peak(heard), 0.7f);
}

// Effects off: what plays fades away and new plays are dropped; music has its own switch.
TEST_F(AudioTest, SwitchesSilenceEffectsAndMusicApart) {
    MixRecorder mix;
    const auto effect = Audio::AddSound("effect", {SteadyTone(0.3f, 2.0f)}, 2);
    const auto music = Audio::AddSound("music", {SteadyTone(0.3f, 2.0f, 330.0f)}, 1);
    Audio::SetMusicOn(false);
    Audio::PlayMusic(music, 1.0f);
    ASSERT_TRUE(Audio::Play(effect));
    EXPECT_GT(MixRecorder::Peak(mix.Listen(150)), 0.2f);
    Audio::SetEffectsOn(false);
    EXPECT_FALSE(Audio::Play(effect));
    mix.Listen(150);  // the fade-out
    EXPECT_EQ(MixRecorder::Peak(mix.Listen(150)), 0.0f);
    Audio::SetMusicOn(true);
    EXPECT_GT(MixRecorder::Peak(mix.Listen(400)), 0.0f);
    EXPECT_TRUE(Audio::MusicOn());
    EXPECT_FALSE(Audio::EffectsOn());
}

// A loop starts silent and follows its volume.
TEST_F(AudioTest, ALoopFollowsItsVolume) {
    MixRecorder mix;
    const auto loop = Audio::AddSound("loop", {SteadyTone(0.5f, 0.5f)}, 1);
    Audio::StartLoop(loop);
    EXPECT_EQ(MixRecorder::Peak(mix.Listen(150)), 0.0f);
    Audio::SetLoopVolume(loop, 0.5f);
    mix.Listen(60);
    const float peak = MixRecorder::Peak(mix.Listen(700));  // longer than the sound: it loops
    EXPECT_NEAR(peak, 0.25f, 0.02f);
}

// No device: one line says so, and every call after it is silent, without a line of its own.
TEST(AudioNoDeviceTest, PlaysSilentlyWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::Log::SetStderr(false);
    Engine::LogCapture log;
    EXPECT_FALSE(Audio::Open());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("No sound"), std::string::npos) << log.Lines()[0].text;
    EXPECT_FALSE(Audio::IsOpen());
    const auto design = Orvane::Maplewick::Audio::SoundDesigner::Make(Orvane::Maplewick::Audio::SoundCue::CoinLand);
    const auto id = Audio::AddSound("coin", design.variants, design.maxVoices);
    EXPECT_NE(id, Engine::kNoSound);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Audio::Play(id, i));
    Audio::StartLoop(id);
    Audio::SetLoopVolume(id, 1.0f);
    Audio::PlayMusic(id, 1.0f);
    Audio::SetEffectsOn(false);
    Audio::SetMusicOn(false);
    Audio::SetPaused(true);
    EXPECT_EQ(Audio::PlayingVoices(id), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    Audio::Close();
    Engine::Log::SetStderr(true);
}

}  // namespace
