/*
 * Checks that a ReplayFile survives encoding and decoding unchanged, in memory and on disk, stays
 * small, and is refused with a message when its bytes or values are wrong. Sample() builds the
 * replay that most tests start from; Patched() spoils one value of it before encoding, while other
 * cases alter or cut the encoded bytes. The damage cases address steps by number, so they depend
 * on the order and length of the runs in Sample().
 */
#include "replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ScratchDir.h"

namespace Orvane::Maplewick::Replay {
namespace {

using Engine::InputSample;
using Engine::Touch;
using Engine::TouchPhase;

// Builds a step with mouse input alone; touches, commands and screen size keep their defaults.
ReplayStep Mouse(float x, float y, bool down, bool held, bool up) {
    ReplayStep s;
    s.input.mouse = {x, y};
    s.input.down = down;
    s.input.held = held;
    s.input.up = up;
    return s;
}

/// A small level: a wait, a press, a drag with a long still hold, a release, two fingers, keys
/// and a resized screen.
ReplayFile Sample() {
    // Step numbers, counted from 0: idle 0 to 299, press 300, drag 301 to 500, still hold 501 to
    // 650, release 651, touches 652 to 654. Changing a run's length moves the steps that the
    // damage cases below alter.
    ReplayFile f;
    f.gameVersion = "0.1.0";
    f.sceneName = "Scene7";
    f.levelFile = "Scene7.json";
    f.levelHash = 0x0123456789abcdefull;
    f.levelNumber = 7;
    f.mapReplay = true;
    f.seed = 0xfeedfacecafebeefull;
    f.clock = {61.25, 63.5, 3811, 0.0133, 1.0f};
    f.screenWidth = 607;
    f.screenHeight = 1080;
    f.preferences = {{"coins", 120}, {"currentLevel", 8}, {"FirstPoison", 1}, {"odd", -5}};
    for (int i = 0; i < 300; ++i) f.steps.push_back(Mouse(0, 0, false, false, false));  // runs past 128
    f.steps.push_back(Mouse(270.5f, 480.0625f, true, true, false));
    for (int i = 1; i <= 200; ++i)
        f.steps.push_back(Mouse(270.5f + i * 3.25f, 480.0625f - i * 0.5f, false, true, false));
    for (int i = 0; i < 150; ++i) f.steps.push_back(f.steps.back());  // held still
    // The release is where the drag ended: 270.5 + 200 * 3.25 = 920.5 and 480.0625 - 200 * 0.5 =
    // 380.0625.
    f.steps.push_back(Mouse(920.5f, 380.0625f, false, false, true));
    ReplayStep touch;
    touch.input.mouse = {920.5f, 380.0625f};
    touch.input.touches = {Touch{0, {10.5f, 20}, {0, 0}, TouchPhase::Began},
                           Touch{3, {500, 900.75f}, {0, 0}, TouchPhase::Began}};
    f.steps.push_back(touch);
    // The second pair in a touch is its movement since the step before: from (10.5, 20) to (14.5,
    // 22) is (4, 2).
    touch.input.touches = {Touch{0, {14.5f, 22}, {4, 2}, TouchPhase::Moved},
                           Touch{3, {500, 900.75f}, {0, 0}, TouchPhase::Stationary}};
    touch.commands = {ReplayCommand::TogglePause, ReplayCommand::Restart};
    touch.screenWidth = 540;
    touch.screenHeight = 960;
    f.steps.push_back(touch);
    // The cancelled finger ends at x -40, off the screen. Such a position must still be accepted,
    // unlike the far larger one among the damage cases.
    touch.input.touches = {Touch{0, {14.5f, 22}, {0, 0}, TouchPhase::Ended},
                           Touch{3, {-40, 2000}, {-540, 1099.25f}, TouchPhase::Canceled}};
    touch.commands = {ReplayCommand::OpenPause};
    // The same step object is reused, so the size is cleared here; otherwise the last step would
    // carry the 540x960 resize again.
    touch.screenWidth = touch.screenHeight = 0;
    f.steps.push_back(touch);
    // One checkpoint at the end of each full 60 steps: 59, 119 and so on up to 599, ten in all for
    // 655 steps.
    for (std::uint32_t s = 59; s < f.steps.size(); s += 60) f.checkpoints.push_back({s, 0x1000 + s});
    f.outcome = ReplayOutcome::Won;
    f.coins = 185;
    f.seconds = 41.2333f;
    f.resultLine = "level 7 won in 41.2 s, coins 185";
    f.finalHash = 0xabcdef0011223344ull;
    return f;
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
    const ReplayFile f = Sample();
    const auto read = ReplayFile::Decode(f.Encode(), "sample");
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->steps.size(), f.steps.size());
    // Steps are compared one at a time first so that a failure names the frame; the whole
    // comparison after it covers the remaining fields.
    for (std::size_t i = 0; i < f.steps.size(); ++i) ASSERT_EQ(read.replay->steps[i], f.steps[i]) << "frame " << i;
    EXPECT_EQ(*read.replay, f);
}

TEST(ReplayFileTest, SavedAndLoadedFromAFile) {
    Testing::ScratchDir dir{"maplewick_replay_file"};
    const ReplayFile f = Sample();
    std::string error;
    ASSERT_TRUE(f.Save((dir / "a.replay").string(), error)) << error;
    const auto read = ReplayFile::Load((dir / "a.replay").string());
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, f);
    // No temporary file may stay behind next to the saved one.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.replay.tmp"));
    const auto missing = ReplayFile::Load((dir / "none.replay").string());
    EXPECT_FALSE(missing.replay);
    EXPECT_NE(missing.error.find("none.replay"), std::string::npos) << missing.error;
}

// Idle frames cost next to nothing and a drag a few bytes a frame: a minute of play with half of
// it dragging stays within a few kilobytes.
TEST(ReplayFileTest, AMinuteWithHalfOfItDraggingTakesAFewKilobytes) {
    ReplayFile f;
    for (int i = 0; i < 1800; ++i) f.steps.push_back(Mouse(100, 100, false, false, false));
    f.steps.push_back(Mouse(100, 100, true, true, false));
    for (int i = 1; i < 1800; ++i)
        f.steps.push_back(Mouse(100 + 2.0f * std::sin(i * 0.05f), 100 - i * 0.4375f, false, true, false));
    // Rounds to sixteenths of a pixel. For i = 1 the x of about 100.09996 becomes 1602 / 16 =
    // 100.125; y already moves in steps of 7/16.
    for (auto& s : f.steps) s.input.mouse = glm::round(s.input.mouse * 16.0f) / 16.0f;  // on the input's grid
    for (std::uint32_t s = 59; s < f.steps.size(); s += 60) f.checkpoints.push_back({s, s * 7919ull});
    const std::size_t size = f.Encode().size();
    // Spread over the 1800 press and drag frames, 8192 bytes allow about 4.5 bytes each, with the
    // idle frames and checkpoints included.
    EXPECT_LT(size, 8u * 1024u);
    EXPECT_GT(size, 1800u);  // the drag is really in it, one record a frame
}

// The change is made before encoding, so the checksum matches the bad value and decoding gets as
// far as the check of that value. Encode itself must therefore write bad values without refusing
// them.
std::string Patched(const std::function<void(ReplayFile&)>& change) {
    ReplayFile f = Sample();
    change(f);
    return f.Encode();
}

// Every way a file can be wrong gets a message naming what is wrong, and no replay.
TEST(ReplayFileTest, DamagedFilesAreRefusedWithAMessage) {
    const std::string good = Sample().Encode();
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x10;
    std::string otherFormat = good;
    // The checksum is not renewed here, yet the message expected is about the format. Decode has
    // to check the version before the checksum, or a file of another format would be reported as
    // damaged.
    otherFormat[4] = 9;  // the format version follows the magic
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    // Step 300 is the mouse press and step 652 the first with touches, by fingers 0 and 3. NaN is
    // neither below nor above any limit, so a range check that only looks for values outside its
    // bounds would let it through.
    const std::vector<Case> cases = {
        {"empty", "", "not a Maplewick replay"},
        {"another kind of file", "{\"levels\": []}", "not a Maplewick replay"},
        {"another format", otherFormat, "format 9; this build reads format 1"},
        {"a changed byte", flipped, "checksum"},
        {"cut short", good.substr(0, good.size() - 9), "checksum"},
        {"no screen", Patched([](ReplayFile& f) { f.screenWidth = 0; }), "the screen width is 0, expected 1 to 16384"},
        {"a huge screen", Patched([](ReplayFile& f) { f.screenHeight = 1 << 20; }), "the screen height"},
        {"level 0", Patched([](ReplayFile& f) { f.levelNumber = 0; }), "the level number is 0"},
        {"negative coins", Patched([](ReplayFile& f) { f.coins = -3; }), "the coins earned are -3"},
        {"no time", Patched([](ReplayFile& f) { f.seconds = std::numeric_limits<float>::quiet_NaN(); }),
         "the level's time"},
        {"a press that holds nothing", Patched([](ReplayFile& f) { f.steps[300].input.held = false; }),
         "pressed and released at once"},
        {"an unknown touch phase",
         Patched([](ReplayFile& f) { f.steps[652].input.touches[0].phase = static_cast<TouchPhase>(9); }),
         "phase is 9"},
        {"one finger twice", Patched([](ReplayFile& f) { f.steps[652].input.touches[1].fingerId = 0; }),
         "one finger twice"},
        {"a touch beyond any screen", Patched([](ReplayFile& f) { f.steps[652].input.touches[0].position.x = 5e7f; }),
         "outside any screen"},
        {"a checkpoint past the end", Patched([](ReplayFile& f) { f.checkpoints.back().step = 100000; }), "checkpoint"},
        {"a clock from the future", Patched([](ReplayFile& f) { f.clock.time = 1e12; }), "clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReplayFile::Decode(c.bytes, "bad.replay");
        EXPECT_FALSE(read.replay);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message opens with the name given to Decode.
        EXPECT_EQ(read.error.rfind("bad.replay: ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.expected), std::string::npos) << read.error;
    }
}

// Whatever prefix of a file arrives (a download cut off, a disk full), reading ends in a
// message, never in a crash or a partial replay.
TEST(ReplayFileTest, EveryCutOfAFileIsRefused) {
    const std::string good = Sample().Encode();
    // Stops one byte short of the full length, since the complete file is valid. The first lengths
    // cut into the header and the later ones into the body and its end.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const auto read = ReplayFile::Decode(std::string_view(good).substr(0, n), "cut.replay");
        ASSERT_FALSE(read.replay) << "a cut at byte " << n << " was read";
        ASSERT_FALSE(read.error.empty());
    }
}

}  // namespace
}  // namespace Orvane::Maplewick::Replay
