// Bounded random damage to the shipped levels: the loader must answer every damaged file
// with either a level or problems, never with a crash or an escaped exception. Run under
// the sanitizers this also catches memory faults on odd input. The seed is fixed, so a
// failure repeats.

#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelRouteCheck.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>

using namespace Orvane::Maplewick::Levels;
using nlohmann::json;

namespace {

// Collects the raw text of each file in the level folder whose name gives a scene number, so other
// files there are passed over. A file that cannot be read is left out and its error text dropped.
// Both tests assert that at least one text came back, since they pick one with a modulo by the
// list's size.
std::vector<std::string> ShippedLevelTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(LevelFixtures::LevelDir())) {
        if (!LevelList::SceneNumFromFileName(entry.path().filename().string())) continue;
        std::string error;
        if (auto t = LevelLoader::ReadFileText(entry.path(), error)) texts.push_back(*t);
    }
    return texts;
}

// Draws one of 16 equally likely outcomes: 0 to 14 are the fixed values below and 15 falls to the
// default, a real number from -20 up to 20. The fixed ones sit at type and range limits, or are
// well formed but likely to land in a field of another type.
json RandomValue(std::mt19937& rng) {
    switch (std::uniform_int_distribution<int>(0, 15)(rng)) {
        case 0:
            return nullptr;
        case 1:
            return true;
        case 2:
            return -1;
        case 3:
            return 0;
        case 4:
            return 1e308;
        case 5:
            return -1e308;
        case 6:
            return std::numeric_limits<std::int64_t>::min();
        case 7:
            return std::numeric_limits<std::uint64_t>::max();
        case 8:
            // JSON text has no form for NaN or infinity, so these two can reach the loader only
            // through FromJson. In a failure message dump() shows them as null.
            return std::numeric_limits<double>::quiet_NaN();
        case 9:
            return std::numeric_limits<double>::infinity();
        case 10:
            return "";
        case 11:
            return "FinishWater";
        case 12:
            return json::array();
        case 13:
            return json::object();
        case 14:
            return json::array({0.5, -0.5});
        default:
            return std::uniform_real_distribution<double>(-20, 20)(rng);
    }
}

// Picks a random node of the document (depth first, each node equally likely to be chosen
// on the way down) and damages it.
void MutateJson(json& node, std::mt19937& rng, int depth = 0) {
    // A filled container is entered three times in four; otherwise it is damaged itself. Scalars
    // and empty containers end the walk, which also keeps node.size() - 1 below from wrapping. At
    // depth 12 the walk stops whatever the draw says.
    const bool descend = (node.is_object() || node.is_array()) && !node.empty() &&
                         std::uniform_int_distribution<int>(0, 3)(rng) != 0 && depth < 12;
    if (descend) {
        const size_t pick = std::uniform_int_distribution<size_t>(0, node.size() - 1)(rng);
        auto it = node.begin();
        // Object iterators in this library cannot be moved by an offset, so std::advance steps to
        // the pick one entry at a time.
        std::advance(it, static_cast<long>(pick));
        // One time in six the picked child is removed instead of entered. The return matters: the
        // iterator is no longer valid after the erase.
        if (std::uniform_int_distribution<int>(0, 5)(rng) == 0) {
            if (node.is_object())
                node.erase(it.key());
            else
                node.erase(pick);
            return;
        }
        MutateJson(*it, rng, depth + 1);
        return;
    }
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
            node = RandomValue(rng);
            break;
        case 1:
            if (node.is_array() && !node.empty()) {
                // Held by value, because a reference to node[0] would dangle as soon as the
                // growing array moved its storage. An array of 3 ends up with 203 entries.
                const json copy = node[0];
                for (int i = 0; i < 200; ++i) node.push_back(copy);  // far past any count limit
            } else {
                node = RandomValue(rng);
            }
            break;
        case 2:
            // An object gains an extra key; anything else is wrapped in an array of two copies of
            // itself, so 5 becomes [5, 5].
            if (node.is_object())
                node["unexpected"] = RandomValue(rng);
            else
                node = json::array({node, node});
            break;
        default:
            // Flips the sign and scales up: 3 becomes -3000.0, now stored as a floating-point
            // number even if it was an integer. The type test comes first because get<double>()
            // throws on a string.
            if (node.is_number())
                node = node.get<double>() * -1000.0;
            else
                node = RandomValue(rng);
            break;
    }
}

// Makes one to eight edits, each on the result of the one before. The loop ends early once the
// text is empty, as there is no position left to draw and size() - 1 would wrap.
void MutateBytes(std::string& text, std::mt19937& rng) {
    const int edits = std::uniform_int_distribution<int>(1, 8)(rng);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0:
                text[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
                break;
            case 1:
                // The count may run past the end; erase then removes only what is left.
                text.erase(at, std::uniform_int_distribution<size_t>(1, 16)(rng));
                break;
            case 2:
                // The literal holds 12 characters, so 0 to 11 reaches each of them and leaves out
                // the closing null.
                text.insert(at, 1, "{}[]\",:-0.9e"[std::uniform_int_distribution<int>(0, 11)(rng)]);
                break;
            default:
                // Cuts the text off at the position; a position of 0 leaves an empty text, which
                // is still handed to the loader.
                text.resize(at);
                break;
        }
    }
}

// Passes only if exactly one of the two is present: a level together with problems fails, and so
// does neither. Each problem must also name a path and say what was expected.
void ExpectLevelOrProblems(const LevelLoadResult& r, const std::string& what) {
    EXPECT_NE(r.level.has_value(), !r.problems.empty()) << what;
    for (const auto& p : r.problems) {
        EXPECT_FALSE(p.path.empty()) << what;
        EXPECT_NE(p.message.find("(expected "), std::string::npos) << p.ToString();
        // Only the loader's last-resort handler says this; reaching it means a check was missing.
        EXPECT_EQ(p.message.find("could not be read:"), std::string::npos) << p.ToString();
    }
    if (r.level) {
        // A level that loads must also survive the route check, which walks its shapes.
        const auto report = LevelRouteCheck::Analyse(*r.level);
        EXPECT_EQ(report.roots.size(), r.level->roots.size());
    }
}

}  // namespace

TEST(LevelMutationTest, DamagedDocumentsGiveALevelOrProblems) {
    const auto texts = ShippedLevelTexts();
    ASSERT_FALSE(texts.empty());
    std::mt19937 rng(20261223);
    for (int round = 0; round < 3000; ++round) {
        // Parsed anew each round, so damage never carries over from one round to the next. The
        // modulo shares the rounds out: with 10 texts, each would be used 300 times.
        json doc = json::parse(texts[static_cast<size_t>(round) % texts.size()]);
        const int damage = std::uniform_int_distribution<int>(1, 3)(rng);
        for (int d = 0; d < damage; ++d) MutateJson(doc, rng);
        // Declared outside the macro, which runs its statement in a block of its own; the result
        // is needed afterwards.
        LevelLoadResult r;
        ASSERT_NO_THROW(r = LevelLoader::FromJson(doc, "mutated.json")) << doc.dump();
        ExpectLevelOrProblems(r, doc.dump());
    }
}

// Works on the text before any parsing, so FromText has to cope with broken syntax as well as
// wrong values. Failures print the raw text, since there may be no document to dump.
TEST(LevelMutationTest, DamagedBytesGiveALevelOrProblems) {
    const auto texts = ShippedLevelTexts();
    ASSERT_FALSE(texts.empty());
    std::mt19937 rng(1223);
    for (int round = 0; round < 3000; ++round) {
        std::string text = texts[static_cast<size_t>(round) % texts.size()];
        MutateBytes(text, rng);
        LevelLoadResult r;
        ASSERT_NO_THROW(r = LevelLoader::FromText(text, "mutated.json")) << text;
        ExpectLevelOrProblems(r, text);
    }
}
