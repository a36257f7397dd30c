/*
 * Checks a level folder and the game's text tables, prints what is wrong and turns it into an exit
 * code. RunLevelCheck gathers the problem lines of both checks and prints them, then
 * MeasureListedLevels loads each listed level again to measure its route. Only the problem lines
 * decide the exit code; the measuring pass just prints, and it runs even when problems were found.
 */
#include "app/LevelCheckCommand.h"

#include "core/TextTable.h"
#include "levels/LevelChecker.h"
#include "levels/LevelDifficulty.h"
#include "levels/LevelList.h"
#include "platform/Resources.h"

#include <fmt/format.h>

namespace Maplewick::App {

namespace {

namespace Levels = Orvane::Maplewick::Levels;

// The warnings of every listed level, and with `stats` one table row per level.
void MeasureListedLevels(const std::filesystem::path& levelDir, bool stats, std::ostream& out) {
    const auto list = Levels::LevelList::FromFile(levelDir / Levels::LevelList::FileName, Levels::LevelList::FileName);
    if (!list.list) return;
    // Both are collected first, so that the warnings of all levels print ahead of the table.
    std::vector<std::string> rows;
    std::vector<std::string> warnings;
    const auto& nums = list.list->SceneNums();
    size_t chapter = 0;
    const auto& chapters = list.list->Chapters();
    for (size_t i = 0; i < nums.size(); ++i) {
        // The level number is the place in the list, not the scene number: a first entry with
        // scene 7 is still level 1.
        const int level = static_cast<int>(i) + 1;
        // Chapters are walked once alongside the levels, so they must come in order of firstLevel:
        // with first levels 1 and 6, the titles go before the rows of levels 1 and 6.
        if (chapter < chapters.size() && chapters[chapter].firstLevel == level)
            rows.push_back(fmt::format("-- {}", chapters[chapter++].title));
        const std::string name = Levels::LevelList::SceneFileName(nums[i]);
        const std::string file = (levelDir / name).generic_string();
        const auto loaded = Levels::LevelLoader::FromFile(levelDir / name, file);
        if (!loaded.Ok()) continue;  // reported as a problem already
        const Levels::LevelMeasures m = Levels::LevelDifficulty::Measure(*loaded.level);
        for (const auto& w : m.Warnings()) warnings.push_back(fmt::format("warning: {}: (route): {}", file, w));
        // Warnings were taken above, so a level without a route still reports them; its row leaves
        // out the other measures.
        if (!m.routeFound) {
            rows.push_back(fmt::format("{:>5}  {:<12} no winning route", level, name));
            continue;
        }
        const std::string clearance = m.narrowestClearance >= Levels::LevelDifficulty::NoHazard
                                          ? std::string("-")
                                          : fmt::format("{:.2f}", m.narrowestClearance);
        rows.push_back(fmt::format("{:>5}  {:<12} {:>4} {:>7.1f} {:>9} {:>4}/{:<4} {:>7} {:>8.2f}{}", level, name,
                                   m.rootIndex + 1, m.routeLength, clearance, m.poolsNeeded, m.poolsAvailable,
                                   m.hazardsNear, m.planMilliseconds, m.Warnings().empty() ? "" : "  (warning)"));
    }
    for (const auto& w : warnings) out << w << '\n';
    if (!stats) return;
    out << fmt::format("{:>5}  {:<12} {:>4} {:>7} {:>9} {:>9} {:>7} {:>8}\n", "level", "file", "root", "length",
                       "clearance", "pools", "near<1", "plan_ms");
    for (const auto& row : rows) out << row << '\n';
}

}  // namespace

int RunLevelCheck(const std::string& dir, std::ostream& out, bool stats) {
    const std::filesystem::path levelDir =
        dir.empty() ? Levels::LevelChecker::DefaultLevelDir() : std::filesystem::path(dir);
    auto lines = Levels::LevelChecker::CheckLines(levelDir);
    // The texts the levels show: every key in every language, with the same placeholders.
    for (auto& line : CoreFramework::TextTable::CheckFolder(Engine::Resources::ContentRoot() / "text"))
        lines.push_back(std::move(line));
    for (const auto& line : lines) {
        out << line << '\n';
    }
    MeasureListedLevels(levelDir, stats, out);
    // Warnings are not among these lines, so a run that gives only warnings still prints this and
    // returns 0.
    if (lines.empty()) {
        out << "All level files and text tables are fine.\n";
    }
    return lines.empty() ? 0 : 1;
}

}  // namespace Maplewick::App
