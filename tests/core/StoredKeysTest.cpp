// The stored keys' ranges: the one table the store applies, the limits the game's code counts
// to, and the README's list agree, and every key the game stores has a range.
//
// GCC 12 with the sanitizers warns that std::regex's own std::function members may be used
// uninitialized (a known false alarm inside the standard library); warnings are errors here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "core/GameNames.h"
#include "core/LevelManager.h"
#include "economy/CoinManager.h"
#include "economy/FlowerUnlockData.h"
#include "economy/TreeType.h"

using Orvane::Maplewick::GameNames::StoredKey;
using Orvane::Maplewick::GameNames::StoredKeys;
namespace fs = std::filesystem;

namespace {
const fs::path kSource = fs::path(MAPLEWICK_CONTENT_DIR).parent_path();

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}
const StoredKey* Find(const std::string& name) {
    for (const StoredKey& k : StoredKeys())
        if (name == k.name) return &k;
    return nullptr;
}
}  // namespace

TEST(StoredKeysTest, TheRangesAreTheLimitsTheGameCountsTo) {
    struct Case {
        const char* key;
        int min, max;
    };
    const Case cases[] = {
        {"currentLevel", 1, Orvane::Maplewick::LevelManager::kMaxLevel},
        {"coins", 0, CoreFramework::CoinManager::kMaxCoins},
        {"FlowerTypeCount", 0, Orvane::Maplewick::FlowerUnlockData::kLastType},
        {"FlowerCount", 0, Orvane::Maplewick::FlowerUnlockData::kLastStage},
        {"ShopTree", -1, static_cast<int>(TreeType::Cherry)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const StoredKey* k = Find(c.key);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->min, c.min);
        EXPECT_EQ(k->max, c.max);
    }
}

TEST(StoredKeysTest, TheReadmeListsEveryKeyWithItsRange) {
    const std::string readme = ReadAll(kSource / "README.md");
    for (const StoredKey& k : StoredKeys()) {
        SCOPED_TRACE(k.name);
        // A row of the table: the key among the row's names, then "min to max".
        const std::regex row("\\n\\|[^\\n]*`" + std::string(k.name) + "`[^\\n]*\\| " + std::to_string(k.min) + " to " +
                             std::to_string(k.max) + " \\|");
        EXPECT_TRUE(std::regex_search(readme, row));
    }
}

// Every string key handed to the store in the game's sources has a range.
TEST(StoredKeysTest, EveryKeyTheGameStoresHasARange) {
    const std::regex use(R"re((?:GetInt|SetInt|AddInt|HasKey)\("([A-Za-z]+)")re");
    const std::regex constant(R"re(k[A-Za-z]*Key\s*=\s*"([A-Za-z]+)")re");
    const std::regex slot(R"re(Slot\("([A-Za-z]+)")re");
    const std::regex image(R"re(return "([A-Za-z]+)";)re");
    std::set<std::string> keys;
    for (const auto& e : fs::recursive_directory_iterator(kSource / "src")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        if (e.path().parent_path().filename() == "platform") continue;
        const std::string text = ReadAll(e.path());
        for (const std::regex* r : {&use, &constant, &slot})
            for (std::sregex_iterator it(text.begin(), text.end(), *r), end; it != end; ++it) keys.insert((*it)[1]);
        if (e.path().filename() == "UnlockImageType.h")
            for (std::sregex_iterator it(text.begin(), text.end(), image), end; it != end; ++it) keys.insert((*it)[1]);
    }
    EXPECT_GE(keys.size(), 20u);  // the search still finds the keys
    for (const std::string& key : keys) EXPECT_NE(Find(key), nullptr) << key << " has no range";
}
