/*
 * Turns a folder of JSON files into text tables and collects what is wrong with their content as
 * lines of text. CheckFolder runs the whole path: ReadAll lists the files and hands each to Read,
 * and Compare then measures the tables that came through against the English one. The caller's
 * problem list is passed down through ReadAll to Read, and both only append to it.
 */
#include "core/TextTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Utf8.h"

namespace CoreFramework {

std::vector<std::string> TextTable::CheckFolder(const std::filesystem::path& dir) {
    std::vector<std::string> problems;
    const std::vector<TextTable> tables = ReadAll(dir, problems);
    // Adds the comparison's lines before the loop below, so the folder is put in front of both
    // kinds of problem.
    for (std::string& p : Compare(tables, "en")) problems.push_back(std::move(p));
    for (std::string& p : problems) p = (dir / p).generic_string();
    return problems;
}

// Pairs each opening brace with the next closing one; a brace that is never closed ends the
// search. The set drops repeats and order, so "{b} {a} {b}" gives a and b.
std::set<std::string> TextTable::Placeholders(const std::string& text) {
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

std::optional<TextTable> TextTable::Read(const std::filesystem::path& file, std::vector<std::string>& problems) {
    const std::string where = file.filename().string();
    // The list may already hold other files' problems, so the count at entry tells this file's
    // apart: with 2 on entry, a table is returned only if there are still 2 at the end.
    const std::size_t before = problems.size();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(where + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();
    if (!Engine::Utf8::Valid(content)) {
        problems.push_back(where + ": is not UTF-8 text");
        return std::nullopt;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(content);
    } catch (const nlohmann::json::exception& e) {
        problems.push_back(fmt::format("{}: is not JSON ({})", where, e.what()));
        return std::nullopt;
    }
    TextTable table;
    table.language = file.stem().string();
    // Returns at once, unlike the field checks below, which need an object to look into.
    if (!json.is_object()) {
        problems.push_back(where + ": expected an object with \"name\" and \"texts\"");
        return std::nullopt;
    }
    if (!json.contains("name") || !json["name"].is_string() || json["name"].get<std::string>().empty()) {
        problems.push_back(where + ": name: expected the language's own name, as a text");
    } else {
        table.name = json["name"].get<std::string>();
    }
    if (!json.contains("texts") || !json["texts"].is_object()) {
        problems.push_back(where + ": texts: expected an object of key: text");
    } else {
        for (const auto& [key, value] : json["texts"].items()) {
            if (!value.is_string()) {
                problems.push_back(fmt::format("{}: texts.{}: expected a text", where, key));
                continue;
            }
            table.texts.emplace(key, value.get<std::string>());
        }
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "name" && key != "texts") problems.push_back(fmt::format("{}: {}: is not a field", where, key));
    }
    // The field checks above don't return early, so one pass reports every bad field; a single one
    // is enough to withhold the table.
    if (problems.size() != before) return std::nullopt;
    return table;
}

std::vector<TextTable> TextTable::ReadAll(const std::filesystem::path& dir, std::vector<std::string>& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) problems.push_back(fmt::format("{}: cannot be read ({})", dir.string(), ec.message()));
    // Directory iteration has no specified order; sorting fixes the order of the tables and of the
    // problem lines.
    std::sort(files.begin(), files.end());
    std::vector<TextTable> tables;
    for (const auto& file : files)
        if (auto table = Read(file, problems)) tables.push_back(std::move(*table));
    return tables;
}

std::vector<std::string> TextTable::Compare(const std::vector<TextTable>& tables, const std::string& reference) {
    std::vector<std::string> problems;
    const auto ref =
        std::find_if(tables.begin(), tables.end(), [&](const TextTable& t) { return t.language == reference; });
    if (ref == tables.end())
        return {fmt::format("{}.json: is missing (every other language is checked against it)", reference)};
    // The reference is also measured against itself: no key can be missing or left over there, but
    // an empty text is still found.
    for (const TextTable& table : tables) {
        const std::string file = table.language + ".json";
        for (const auto& [key, text] : ref->texts) {
            const auto it = table.texts.find(key);
            if (it == table.texts.end()) {
                problems.push_back(fmt::format("{}: texts.{}: is missing", file, key));
                continue;
            }
            if (it->second.find_first_not_of(" \n\t") == std::string::npos) {
                problems.push_back(fmt::format("{}: texts.{}: is empty", file, key));
                // A blank text gets one line, without a second one about its placeholders.
                continue;
            }
            // Compared as sets, so a translation may reorder or repeat placeholders.
            if (Placeholders(it->second) != Placeholders(text)) {
                std::string want;
                // Listed in the set's sorted order: "{level} of {count}" gives "{count}, {level}".
                for (const auto& p : Placeholders(text)) want += (want.empty() ? "{" : ", {") + p + "}";
                problems.push_back(fmt::format("{}: texts.{}: expected the placeholders {} of {}", file, key,
                                               want.empty() ? "none" : want, reference + ".json"));
            }
        }
        for (const auto& [key, text] : table.texts)
            if (!ref->texts.count(key))
                problems.push_back(fmt::format("{}: texts.{}: is not a key of {}.json", file, key, reference));
    }
    return problems;
}

}  // namespace CoreFramework
