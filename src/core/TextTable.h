#pragma once
// One language's texts: every text a player reads, by key. A text may hold placeholders such as
// "{level}" that the game fills in with numbers and names.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace CoreFramework {

class TextTable {
public:
    /// The language tag, as "en", "de" or "pt-BR" (the file's name without ".json").
    std::string language;
    /// The language's own name for itself ("Deutsch"), shown in the settings.
    std::string name;
    std::map<std::string, std::string> texts;

    /// Reads `file` ({"name": "...", "texts": {"key": "text", ...}}); on trouble, one line per
    /// problem naming the file and the field, and no table.
    static std::optional<TextTable> Read(const std::filesystem::path& file, std::vector<std::string>& problems);
    /// Every table in `dir` (files "<language>.json"), in file-name order.
    static std::vector<TextTable> ReadAll(const std::filesystem::path& dir, std::vector<std::string>& problems);
    /// The problems of a set of tables measured against the one of `reference`: a key missing
    /// or left over, a text empty, or placeholders that differ from the reference's.
    static std::vector<std::string> Compare(const std::vector<TextTable>& tables, const std::string& reference);

    /// Every problem of the tables in `dir`, each line starting with the file's path: unreadable
    /// files, and what Compare finds against English.
    static std::vector<std::string> CheckFolder(const std::filesystem::path& dir);

    /// The placeholder names in `text` ("{level} of {count}" has "level" and "count").
    static std::set<std::string> Placeholders(const std::string& text);
};

}  // namespace CoreFramework
