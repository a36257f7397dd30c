#include "levels/LevelList.h"

#include "levels/LevelReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace Orvane::Maplewick::Levels {

using nlohmann::json;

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

std::optional<int> LevelList::SceneNumFromFileName(std::string_view name) {
    constexpr std::string_view prefix = "Scene";
    constexpr std::string_view suffix = ".json";
    if (name.size() <= prefix.size() + suffix.size()) return std::nullopt;
    if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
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
    if (text.size() > LevelLoader::MaxFileBytes || LevelLoader::NestingDepth(text) > LevelLoader::MaxNesting) {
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
    if (!r.ExpectObject(doc, "(document)")) return result;
    r.KnownKeys(doc, "", {"version", "levels"});
    if (const json* v = r.Member(doc, "version", "", true, "the whole number 1")) {
        int version = 0;
        r.IntValue(*v, "version", version, IntRange{1, 1});
    }
    std::vector<int> nums;
    if (const json* arr = r.Array(doc, "levels", "", true, 1, MaxLevels,
                                  fmt::format("1 to {} entries {{\"sceneNum\": N}}", MaxLevels))) {
        for (size_t i = 0; i < arr->size(); ++i) {
            const std::string path = LevelReader::Index("levels", i);
            const json& e = (*arr)[i];
            if (!r.ExpectObject(e, path)) continue;
            r.KnownKeys(e, path, {"sceneNum"});
            int n = 0;
            if (r.Int(e, "sceneNum", path, n, true, IntRange{0, MaxSceneNum})) nums.push_back(n);
        }
    }
    if (result.problems.empty()) result.list = LevelList(std::move(nums));
    return result;
}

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
