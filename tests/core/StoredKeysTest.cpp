// The stored keys' ranges: the one table the store applies, the limits the game's code counts
// to, and the README's list agree, and every key the game stores has a range.
#include <gtest/gtest.h>

// GCC 12 with the sanitizers warns falsely inside std::regex (maybe-uninitialized), which
// warnings-as-errors turns into a failed build.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cctype>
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

namespace {
/// The README table's row that lists `key`: "| `a`, `key` | min to max | ... |".
std::string RowOf(const std::string& readme, const std::string& key) {
    for (std::size_t at = readme.find("\n|"); at != std::string::npos; at = readme.find("\n|", at + 1)) {
        const std::string row = readme.substr(at + 1, readme.find('\n', at + 1) - at - 1);
        const std::string names = row.substr(0, row.find('|', 1));
        if (names.find("`" + key + "`") != std::string::npos) return row;
    }
    return {};
}

/// The quoted words that follow each `before` in `text` ("GetInt(\"coins\"" gives coins).
void QuotedAfter(const std::string& text, const std::string& before, std::set<std::string>& out) {
    for (std::size_t at = text.find(before); at != std::string::npos; at = text.find(before, at + 1)) {
        std::size_t from = at + before.size();
        while (from < text.size() && (text[from] == ' ' || text[from] == '=')) ++from;
        if (from >= text.size() || text[from] != '"') continue;
        const std::size_t end = text.find('"', from + 1);
        const std::string word = text.substr(from + 1, end - from - 1);
        if (!word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalpha(c); }))
            out.insert(word);
    }
}
}  // namespace

TEST(StoredKeysTest, TheReadmeListsEveryKeyWithItsRange) {
    const std::string readme = ReadAll(kSource / "README.md");
    for (const StoredKey& k : StoredKeys()) {
        SCOPED_TRACE(k.name);
        const std::string row = RowOf(readme, k.name);
        ASSERT_FALSE(row.empty());
        EXPECT_NE(row.find("| " + std::to_string(k.min) + " to " + std::to_string(k.max) + " |"), std::string::npos)
            << row;
    }
}

// Every string key handed to the store in the game's sources has a range.
TEST(StoredKeysTest, EveryKeyTheGameStoresHasARange) {
    std::set<std::string> keys;
    for (const auto& e : fs::recursive_directory_iterator(kSource / "src")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        if (e.path().parent_path().filename() == "platform") continue;
        const std::string text = ReadAll(e.path());
        for (const char* call : {"GetInt(", "SetInt(", "AddInt(", "HasKey(", "Slot(", "Key ="})
            QuotedAfter(text, call, keys);
        if (e.path().filename() == "UnlockImageType.h") QuotedAfter(text, "return", keys);
    }
    EXPECT_GE(keys.size(), 20u);  // the search still finds the keys
    for (const std::string& key : keys) EXPECT_NE(Find(key), nullptr) << key << " has no range";
}
