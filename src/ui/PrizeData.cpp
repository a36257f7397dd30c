/*
 * Turns the prize list's JSON into prizes, collecting problems by field so that one run can report
 * several. LoadShipped goes through FromFile, which reads the text and passes it to FromText. The
 * data is set only when no problem was found, so a single bad entry leaves the whole list
 * unloaded. Each picture's path is checked before the paths of its pieces are derived from it.
 */
#include "ui/PrizeData.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/PictureCheck.h"
#include "platform/SpriteCache.h"

namespace Orvane::Maplewick::UI {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A picture path must stay below the resources folder and name an SVG file there.
std::string CheckPicture(const std::string& path, const fs::path& resourcesDir) {
    const fs::path p(path);
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so such a
    // path would mean different things on different platforms.
    if (path.empty() || p.is_absolute() || path.find('\\') != std::string::npos || path.find('#') != std::string::npos)
        return fmt::format("\"{}\" is not a plain relative path (expected a path below content/resources)", path);
    // Normalising folds inner steps first: "Art/../Prizes/a.svg" becomes "Prizes/a.svg" and
    // passes, while "../a.svg" keeps its ".." and is refused.
    for (const auto& part : p.lexically_normal())
        if (part == "..")
            return fmt::format("\"{}\" leaves the resources folder (expected a path below content/resources)", path);
    if (!Engine::SpriteCache::IsSvg(path))
        return fmt::format("\"{}\" is not an SVG file (expected an .svg picture, which is cut into its pieces)", path);
    // Really below the folder (a link may lead out), a regular file, and an SVG document.
    const auto problems = Engine::PictureCheck::Problems(resourcesDir / p, path, resourcesDir, false);
    // Only the first problem is passed on, so a picture gives one message.
    return problems.empty() ? "" : problems.front();
}

bool ReadPair(const json& v, int& a, int& b) {
    // Both values are checked before either is written, so a failed read leaves the caller's a and
    // b as they were.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) return false;
    a = v[0].get<int>();
    b = v[1].get<int>();
    return true;
}

}  // namespace

PrizeData::LoadResult PrizeData::FromText(const std::string& text, const fs::path& resourcesDir) {
    LoadResult result;
    auto& problems = result.problems;
    auto add = [&](std::string field, std::string message) {
        problems.push_back({std::move(field), std::move(message)});
    };
    // The false turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        add("(document)", "is not valid JSON (expected a JSON object)");
        return result;
    }
    if (!doc.is_object()) {
        add("(document)", "is not an object (expected {\"version\": 1, \"prizes\": [...]})");
        return result;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "version" && key != "prizes") add(key, "is not a known field (expected version or prizes)");
    // operator[] on a const json needs the key to exist, so contains comes first here and in the
    // tests below. A wrong version does not stop the parse, and the prizes are still checked.
    if (!doc.contains("version") || doc["version"] != 1) add("version", "is missing or not 1 (expected 1)");
    if (!doc.contains("prizes") || !doc["prizes"].is_array() || doc["prizes"].empty()) {
        add("prizes", "is missing or empty (expected a list of at least one prize)");
        return result;
    }
    const json& list = doc["prizes"];
    if (list.size() > MaxPrizes) {
        add("prizes", fmt::format("holds {} prizes (expected at most {})", list.size(), MaxPrizes));
        return result;
    }
    PrizeData data;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::string at = fmt::format("prizes[{}]", k);
        const json& p = list[k];
        if (!p.is_object()) {
            add(at, "is not an object (expected {\"name\", \"picture\", \"size\", \"pieces\"})");
            // Leaves this entry but goes on to the next, so later entries get their problems
            // reported too.
            continue;
        }
        for (const auto& [key, value] : p.items())
            if (key != "name" && key != "picture" && key != "size" && key != "pieces")
                add(at + "." + key, "is not a known field (expected name, picture, size or pieces)");
        Prize prize;
        if (!p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty())
            add(at + ".name", "is missing or empty (expected the picture's title)");
        else
            prize.name = p["name"].get<std::string>();
        if (!p.contains("picture") || !p["picture"].is_string()) {
            add(at + ".picture", "is missing (expected an SVG resource path such as \"Art/Prizes/Meadow.svg\")");
        } else if (auto why = CheckPicture(p["picture"].get<std::string>(), resourcesDir); !why.empty()) {
            add(at + ".picture", why);
        } else {
            // Set only for an accepted path; an empty completed later skips building the pieces.
            prize.completed = p["picture"].get<std::string>();
        }
        if (!p.contains("size") || !ReadPair(p["size"], prize.size.x, prize.size.y) || prize.size.x < 1 ||
            prize.size.y < 1 || prize.size.x > MaxSide || prize.size.y > MaxSide) {
            add(at + ".size", fmt::format("is not a grid size (expected [columns, rows], each 1 to {})", MaxSide));
            // The rest of the entry divides by the column count and counts cells, so it cannot go
            // on without a valid size.
            continue;
        }
        const int X = prize.size.x;
        const int Y = prize.size.y;
        // The first win never opens the puzzle, so a one-piece first picture would be finished
        // without ever being shown complete.
        if (k == 0 && X * Y == 1)
            add(at + ".size",
                "is a single piece, which the first win gives without showing the picture complete "
                "(expected at least two pieces for the first picture)");
        // The list is optional and only checked, never stored: the cells built below follow the
        // same order by themselves.
        if (p.contains("pieces")) {
            const json& pieces = p["pieces"];
            if (!pieces.is_array() || pieces.size() != static_cast<size_t>(X * Y)) {
                add(at + ".pieces",
                    fmt::format("does not list {} cells (expected one [col, row] per grid cell)", X * Y));
                continue;
            }
            for (size_t i = 0; i < pieces.size(); ++i) {
                int col = -1;
                int row = -1;
                const int want = static_cast<int>(i);
                // In a grid of 3 columns and 2 rows, piece 4 must be [4 % 3, 4 / 3], which is [1,
                // 1]. An unreadable pair fails the same way.
                if (!ReadPair(pieces[i], col, row) || col != want % X || row != want / X) {
                    add(fmt::format("{}.pieces[{}]", at, i),
                        fmt::format("is not cell [{}, {}] (expected the cells row by row from the top left: the "
                                    "puzzle lays piece {} into grid cell {})",
                                    want % X, want / X, i, i));
                    // One shifted list gives one message rather than one for each cell after the
                    // shift.
                    break;
                }
            }
        }
        // For 3 columns and 2 rows, i runs from 0 to 5, and piece 5 is column 2, row 1.
        if (!prize.completed.empty())
            for (int i = 0; i < X * Y; ++i)
                prize.pieces.push_back(Engine::SpriteCache::CellPath(prize.completed, X, Y, i % X, i / X));
        // An entry with a bad name or picture still gets here; the test after the loop is what
        // keeps it from being handed out.
        data.prizes.push_back(std::move(prize));
    }
    if (problems.empty()) result.data = std::move(data);
    return result;
}

PrizeData::LoadResult PrizeData::FromFile(const fs::path& file, const fs::path& resourcesDir) {
    // Binary mode keeps the bytes as stored, without newline translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LoadResult result;
        result.problems.push_back({"(document)", "cannot be read (expected the prize list file)"});
        return result;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which FromText reports as invalid JSON.
    text << in.rdbuf();
    return FromText(text.str(), resourcesDir);
}

PrizeData PrizeData::LoadShipped() {
    const fs::path file = Engine::Resources::ContentRoot() / FileName;
    auto result = FromFile(file, Engine::Resources::ResourcesRoot());
    for (const auto& p : result.problems)
        Engine::Log::Error(fmt::format("{}: {}: {}", file.generic_string(), p.field, p.message));
    // Data is absent whenever a problem was logged above, and the caller then gets a default
    // PrizeData instead of a failure.
    return result.data ? *result.data : PrizeData{};
}

}  // namespace Orvane::Maplewick::UI
