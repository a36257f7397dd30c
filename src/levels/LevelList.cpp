/*
 * Reads the level list from JSON text and answers which scene a level number plays. FromFile
 * fetches the text and hands it to FromText, which checks size, nesting, syntax and duplicate keys
 * before it looks at any field. A bad entry is noted and the reading goes on, so one load can
 * report several problems, and a list is built only when there are none. Scene numbers and field
 * paths are filled side by side, one of each per level, and a chapter points into them by level
 * number.
 */
#include "levels/LevelList.h"

#include "platform/JsonDuplicateKey.h"
#include "platform/JsonNesting.h"

#include "levels/LevelReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <optional>

namespace Orvane::Maplewick::Levels {

using nlohmann::json;

// Count() reads sceneNums_, which the initializer has already filled, so the chapter and the paths
// below match the list. Three scenes give one chapter with levels 1 to 3.
LevelList::LevelList(std::vector<int> sceneNums) : sceneNums_(std::move(sceneNums)) {
    chapters_.push_back({"Chapter 1", 1, Count()});
    for (int i = 0; i < Count(); ++i) fieldPaths_.push_back(fmt::format("levels[{}].sceneNum", i));
}

// Stores the three vectors as given. They must agree: one path per scene number, since
// FieldPathOfLevel uses level number - 1 as the index into fieldPaths_, and chapters whose ranges
// stay within the list.
LevelList::LevelList(std::vector<int> sceneNums, std::vector<LevelChapter> chapters,
                     std::vector<std::string> fieldPaths)
    : sceneNums_(std::move(sceneNums)), chapters_(std::move(chapters)), fieldPaths_(std::move(fieldPaths)) {}

std::optional<int> LevelList::SceneNumForLevel(int levelNumber) const {
    if (levelNumber < 1 || levelNumber > Count()) return std::nullopt;
    return sceneNums_[static_cast<size_t>(levelNumber - 1)];
}

std::string LevelList::SceneName(int sceneNum) {
    return fmt::format("Scene{}", sceneNum);
}

std::string LevelList::SceneFileName(int sceneNum) {
    return fmt::format("Scene{}.json", sceneNum);
}

// The inverse of SceneFileName: it accepts just the spelling that function writes, so a scene has
// one file name. "Scene7.json" gives 7, while "Scene07.json", "scene7.json" and "Scene.json" give
// nothing.
std::optional<int> LevelList::SceneNumFromFileName(std::string_view name) {
    constexpr std::string_view prefix = "Scene";
    constexpr std::string_view suffix = ".json";
    // Prefix and suffix take ten characters, so a usable name has at least eleven. This also keeps
    // the substr calls below in range.
    if (name.size() <= prefix.size() + suffix.size()) return std::nullopt;
    if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Five digits reach exactly MaxSceneNum, 99999, and cannot overflow an int. A leading zero is
    // refused unless the number is 0 itself.
    if (digits.size() > 5 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;  // from_chars would take a sign
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

LevelListLoadResult LevelList::FromText(std::string_view text, const std::string& file) {
    LevelListLoadResult result;
    LevelReader r(file, result.problems);
    // Both limits are tested on the raw text, before parse builds a tree from it.
    if (text.size() > LevelLoader::MaxFileBytes || Engine::JsonNesting::Depth(text) > LevelLoader::MaxNesting) {
        r.Add("(document)", "is too large or too deeply nested", "a small JSON object");
        return result;
    }
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        r.Add("(document)", fmt::format("is not valid JSON near byte {}", e.byte), "a JSON object");
        return result;
    } catch (const std::exception&) {
        r.Add("(document)", "is not valid JSON", "a JSON object");
        return result;
    }
    // The parsed document no longer shows a repeated key, so the search has to go back to the
    // text.
    if (auto dup = Engine::JsonDuplicateKey::Find(text)) {
        r.Add(*dup, "duplicate key", "each field once");
        return result;
    }
    if (!r.ExpectObject(doc, "(document)")) return result;
    int version = 0;
    if (const json* v = r.Member(doc, "version", "", true, "the whole number 1 or 2")) {
        r.IntValue(*v, "version", version, IntRange{1, 2});
    }
    std::vector<int> nums;
    std::vector<std::string> paths;
    // The entries of one "levels" array; `prefix` is where the array stands.
    auto readLevels = [&](const json& owner, const std::string& prefix) {
        const std::string arrayPath = prefix.empty() ? "levels" : prefix + ".levels";
        const json* arr = r.Array(owner, "levels", prefix, true, 1, MaxLevels,
                                  fmt::format("1 to {} entries {{\"sceneNum\": N}}", MaxLevels));
        if (!arr) return 0;
        int read = 0;
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index(arrayPath, i);
            const json& e = (*arr)[i];
            if (!r.ExpectObject(e, path)) continue;
            r.KnownKeys(e, path, {"sceneNum"});
            int n = 0;
            if (r.Int(e, "sceneNum", path, n, true, IntRange{0, MaxSceneNum})) {
                nums.push_back(n);
                paths.push_back(path + ".sceneNum");
                ++read;
            }
        }
        return read;
    };
    std::vector<LevelChapter> chapters;
    // With any other value in version, neither layout is read and the problems noted so far are
    // the result.
    if (version == 2) {
        r.KnownKeys(doc, "", {"version", "chapters"});
        if (const json* arr =
                r.Array(doc, "chapters", "", true, 1, MaxChapters,
                        fmt::format("1 to {} chapters {{\"title\": T, \"levels\": [...]}}", MaxChapters))) {
            for (size_t c = 0; c < arr->size(); ++c) {
                const std::string path = LevelReader::Index("chapters", c);
                const json& ch = (*arr)[c];
                if (!r.ExpectObject(ch, path)) continue;
                r.KnownKeys(ch, path, {"title", "levels"});
                std::string title;
                if (r.String(ch, "title", path, title, true, MaxTitleLength) && title.empty() && ch.contains("title")) {
                    r.Add(path + ".title", "is empty", "a title the player reads, such as \"The Garden\"");
                }
                // Level numbers run on across chapters. After a first chapter of 3 levels, nums
                // holds 3 entries and the second chapter starts at level 4.
                const int first = static_cast<int>(nums.size()) + 1;
                const int count = readLevels(ch, path);
                chapters.push_back({title, first, count});
            }
        }
        // The array limit in readLevels holds per chapter, so two chapters of 600 levels pass it
        // and are caught here at 1200.
        if (static_cast<int>(nums.size()) > MaxLevels) {
            r.Add("chapters", fmt::format("hold {} levels in all", nums.size()),
                  fmt::format("at most {} levels", MaxLevels));
        }
        // Chapters play each scene once: a scene listed twice is a copy-paste slip.
        std::map<int, std::string> firstSeen;
        for (size_t i = 0; i < nums.size(); ++i) {
            // emplace leaves an existing entry alone, so a third listing of a scene is still
            // reported against the first place.
            auto [it, fresh] = firstSeen.emplace(nums[i], paths[i]);
            if (!fresh) {
                r.Add(paths[i], fmt::format("lists scene {} again, already at {}", nums[i], it->second),
                      "each scene in one place only");
            }
        }
    } else if (version == 1) {
        r.KnownKeys(doc, "", {"version", "levels"});
        readLevels(doc, "");
    }
    if (result.problems.empty()) {
        if (version == 1) {
            // Without problems no entry was skipped, so the one-argument constructor can rebuild
            // the field paths from positions alone.
            result.list = LevelList(std::move(nums));
        } else {
            result.list = LevelList(std::move(nums), std::move(chapters), std::move(paths));
        }
    }
    return result;
}

// path is what gets opened; file is only the name that appears in the messages.
LevelListLoadResult LevelList::FromFile(const std::filesystem::path& path, const std::string& file) {
    std::string error;
    const auto text = LevelLoader::ReadFileText(path, error);
    if (!text) {
        LevelListLoadResult result;
        result.problems.push_back({file, "(document)", fmt::format("{} (expected the level list file)", error)});
        return result;
    }
    return FromText(*text, file);
}

}  // namespace Orvane::Maplewick::Levels
