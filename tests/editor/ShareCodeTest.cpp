/*
 * Tests the path from level text to share code and back. A code is a version byte, a length, four
 * more header bytes and compressed data, all written in base64url; judging one decodes it and then
 * puts the text through the loader and the checker. Some tests make codes the normal way, while
 * others assemble them from Header, Compress and Base64UrlEncode to reach one particular refusal.
 * Expected reasons are matched as parts of the error text, so rewording a message in the codec can
 * break these tests.
 */
#include "editor/ShareCode.h"
#include "editor/SharedLevel.h"

#include "../levels/LevelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace Orvane::Maplewick::Editor;

namespace {

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The packed header by hand: what a hostile code can claim before any level follows.
std::string Header(unsigned version, std::size_t size) {
    std::string out(1, static_cast<char>(version));
    // The length is written seven bits at a time, lowest first, and a set high bit means that
    // another byte follows. For example, 300 becomes 0xAC 0x02: the low seven bits are 44, marked
    // with 0x80, and 300 >> 7 leaves 2.
    while (size >= 0x80) {
        out.push_back(static_cast<char>((size & 0x7f) | 0x80));
        size >>= 7;
    }
    out.push_back(static_cast<char>(size));
    // The last four header bytes are simply zero, so the cases built on this header must be
    // refused for another reason than their value.
    return out + std::string(4, '\0');
}

}  // namespace

// Every shipped level goes into a link and comes back as the same level, which the game accepts.
TEST(ShareCode, ShippedLevelsRoundTripAndAreAccepted) {
    const std::filesystem::path dir = std::filesystem::path(LevelFixtures::ContentDir()) / "levels";
    int shared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Scene", 0) != 0 || entry.path().extension() != ".json") continue;
        const std::string text = ReadFile(entry.path());
        const ShareCodeResult code = ShareCode::Encode(text);
        if (!code.Ok()) {
            // Only size may keep a shipped level out of a link.
            EXPECT_TRUE(Contains(code.error, "too large")) << name << ": " << code.error;
            continue;
        }
        EXPECT_LE(code.value->size(), ShareCode::MaxCodeLength) << name;
        const ShareCodeResult back = ShareCode::Decode(*code.value);
        ASSERT_TRUE(back.Ok()) << name << ": " << back.error;
        // Compared as parsed JSON, because spacing and the order of keys may change on the way
        // without changing the level.
        EXPECT_EQ(nlohmann::json::parse(*back.value), nlohmann::json::parse(text)) << name;
        const SharedLevelVerdict verdict = SharedLevel::Judge(*code.value, LevelFixtures::ContentDir());
        EXPECT_TRUE(verdict.Accepted()) << name << ": " << verdict.Summary();
        ++shared;
    }
    // The first chapters are small levels: a codec that inflated them would refuse them all.
    EXPECT_GT(shared, 0);
}

// The compression's own edge cases: empty input, overlapping runs, matches at the window's
// far end, and bytes JSON never holds.
TEST(ShareCode, CompressionRoundTripsAwkwardData) {
    // The seed is fixed and the standard defines this generator's output, so a failure can be
    // repeated with the same bytes.
    std::mt19937 random(7);
    std::string noise(6000, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xff);
    // 100 bytes of noise and 3996 of filler put the second copy of the noise exactly 4096 bytes
    // after the first. Changing either length moves the match away from the window's edge.
    std::string windowEdge = noise.substr(0, 100) + std::string(3996, 'x') + noise.substr(0, 100);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one byte", "a"},
        {"a run (overlapping match)", std::string(5000, 'z')},
        {"two-byte repeats",
         [] {
             std::string s;
             for (int i = 0; i < 900; ++i) s += "ab";
             return s;
         }()},
        {"incompressible bytes", noise},
        {"a match 4096 bytes back", windowEdge},
        {"zero bytes", std::string(40, '\0') + "end"},
    };
    for (const auto& [name, data] : cases) {
        const std::string packed = ShareCode::Compress(data);
        const ShareCodeResult back = ShareCode::Decompress(packed);
        ASSERT_TRUE(back.Ok()) << name << ": " << back.error;
        EXPECT_EQ(*back.value, data) << name;
        // Encodes the packed bytes rather than the original text, so base64url is tried on binary
        // data of several lengths.
        const auto text = ShareCode::Base64UrlDecode(ShareCode::Base64UrlEncode(packed));
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_EQ(*text, packed) << name;
    }
    // The round trips alone would also pass for a codec that only copied its input; this requires
    // a long run to shrink to less than a fifth.
    EXPECT_LT(ShareCode::Compress(std::string(5000, 'z')).size(), 1000u);
}

// Codes that are not a level: each is refused, with its own reason, and nothing is played.
TEST(ShareCode, BrokenCodesAreRefusedWithTheirReason) {
    const std::string level = LevelFixtures::MinimalLevel().dump();
    const std::string good = *ShareCode::Encode(level).value;
    std::string flipped = good;
    // Swaps the middle character for 'A', or for 'B' if it already was 'A', so the code always
    // changes but stays within the alphabet. The refusal must then come from the damage and not
    // from a forbidden character.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    // One byte past what the header claims.
    const std::string overlong = ShareCode::Base64UrlEncode(ShareCode::Compress(level) + "!");
    // A claim of 2^30 bytes, written as four 0x80 bytes and a 0x04, with no data behind it. It has
    // to be refused on the claim itself.
    std::string claimsHuge = Header(ShareCode::Version, 1u << 30);
    // An empty reason matches any error, so the code that is one character short only has to be
    // refused. The overlong code uses nothing but valid characters, which leaves its length as the
    // only fault. The last case gives its byte count explicitly because the zero in the middle
    // would otherwise end the string after one byte.
    const struct {
        const char* name;
        std::string code;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"cut to half", good.substr(0, good.size() / 2), "cut short"},
        {"one character short", good.substr(0, good.size() - 1), ""},
        {"only the header", good.substr(0, 8), "cut short"},
        {"one character changed", flipped, "damaged"},
        {"a character outside base64url", good.substr(0, 10) + "+" + good.substr(11), "characters other than"},
        {"padding", good + "==", "characters other than"},
        {"bytes after the level", overlong, "past the level's end"},
        {"longer than any link", std::string(ShareCode::MaxCodeLength + 1, 'A'), "too long"},
        {"claims a huge level", ShareCode::Base64UrlEncode(claimsHuge), "too large"},
        {"unknown version", ShareCode::Base64UrlEncode(Header(9, 3) + "abc"), "unknown kind"},
        {"a reference before the start",
         ShareCode::Base64UrlEncode(Header(ShareCode::Version, 5) + std::string("\x01\x00\x32", 3)),
         "before the start"},
    };
    for (const auto& c : cases) {
        const ShareCodeResult r = ShareCode::Decode(c.code);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_TRUE(Contains(r.error, c.reason)) << c.name << ": " << r.error;
        // The same codes go through the full judgement, which must pass the codec's failure on as
        // a refusal with the heading shown to the player.
        const SharedLevelVerdict verdict = SharedLevel::Judge(c.code, LevelFixtures::ContentDir());
        EXPECT_FALSE(verdict.Accepted()) << c.name;
        EXPECT_TRUE(Contains(verdict.Summary(), "Shared level refused: ")) << c.name << ": " << verdict.Summary();
    }
}

// A code that decodes is still outside input: the loader and the checker have the last word.
TEST(ShareCode, DecodedTextGoesThroughTheLoaderAndTheChecker) {
    // Packs any text without going through Encode, so even text that is no level gets a code that
    // decodes, and the refusal has to come from a later stage.
    auto codeOf = [](const std::string& text) { return ShareCode::Base64UrlEncode(ShareCode::Compress(text)); };
    nlohmann::json noFinish = LevelFixtures::MinimalLevel();
    // Removes the last of the three pools by index, which takes the finishing water away.
    noFinish["pools"].erase(2);
    nlohmann::json unknownField = LevelFixtures::MinimalLevel();
    unknownField["pot"]["spin"] = 3;
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"not JSON", "hello, world", "shared level"},
        {"JSON but no level", "[1, 2, 3]", "shared level"},
        {"a field the game does not know", unknownField.dump(), "pot.spin"},
        {"a level the checker refuses", noFinish.dump(), "shared level"},
    };
    for (const auto& c : cases) {
        const SharedLevelVerdict verdict = SharedLevel::Judge(codeOf(c.text), LevelFixtures::ContentDir());
        EXPECT_FALSE(verdict.Accepted()) << c.name;
        // An ASSERT, since front() on an empty list in the next check would be undefined.
        ASSERT_FALSE(verdict.problems.empty()) << c.name;
        EXPECT_TRUE(Contains(verdict.problems.front(), c.reason)) << c.name << ": " << verdict.problems.front();
    }
    // The counterpart to the refusals: an intact level packed by the same helper is accepted, so
    // the cases above failed because of their text and not their packing.
    const SharedLevelVerdict good =
        SharedLevel::Judge(codeOf(LevelFixtures::MinimalLevel().dump()), LevelFixtures::ContentDir());
    EXPECT_TRUE(good.Accepted()) << good.Summary();
}

// Making a link: what will not fit, or what the game would refuse, is said before anyone shares it.
TEST(ShareCode, LevelsThatCannotBeSharedAreRefusedWhenTheLinkIsMade) {
    std::mt19937 random(3);
    std::string words;
    // Random letters hold few repeats for the compressor to use, so the title stays large once
    // packed. The same number of equal letters would shrink to little and might fit.
    for (int i = 0; i < 3000; ++i) words.push_back(static_cast<char>('a' + random() % 26));
    nlohmann::json big = LevelFixtures::MinimalLevel();
    big["intro"] = {{"title", words}};
    nlohmann::json refused = LevelFixtures::MinimalLevel();
    refused["pools"].erase(2);
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"not JSON", "{ \"version\": ", "not JSON"},
        {"too long for a link", big.dump(), "too large to share"},
        {"refused by the checker", refused.dump(), "cannot be shared as it is"},
    };
    for (const auto& c : cases) {
        std::string error;
        // CodeFor signals refusal with an empty code and leaves the reason in error, which is
        // declared anew for each case so that no earlier reason can satisfy the check.
        EXPECT_TRUE(SharedLevel::CodeFor(c.text, LevelFixtures::ContentDir(), error).empty()) << c.name;
        EXPECT_TRUE(Contains(error, c.reason)) << c.name << ": " << error;
    }
    std::string error;
    const std::string code =
        SharedLevel::CodeFor(LevelFixtures::MinimalLevel().dump(2), LevelFixtures::ContentDir(), error);
    EXPECT_FALSE(code.empty()) << error;
    // Only letters, digits, '-' and '_' may appear, which a link can carry without escaping.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
}
