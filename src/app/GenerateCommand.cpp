/*
 * Writes a batch of generated levels and their list into a folder and prints the measures of each.
 * RunGenerate first makes the folder and checks every target name, then generates, writes and
 * reports level by level, and stops with 1 at the first failure. The list's text grows along with
 * the levels but is written last, so it names only files already written.
 */
#include "app/GenerateCommand.h"

#include "levels/LevelGenerator.h"
#include "levels/LevelList.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Maplewick::App {

namespace Levels = Orvane::Maplewick::Levels;
namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path& path, const std::string& text, std::ostream& out) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is seen by
    // the test below.
    f.close();
    if (!f) {
        out << fmt::format("{}: cannot be written (expected a writable folder)\n", path.generic_string());
        return false;
    }
    return true;
}

// FNV-1a, 64 bits: a short fingerprint of a file's bytes to compare between builds.
std::uint64_t Fingerprint(const std::string& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    // Bytes are taken as unsigned: a negative char would be widened with ones and disturb the
    // upper bits. The product wraps modulo 2^64, which the hash relies on.
    for (const unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

}  // namespace

int RunGenerate(int count, int difficulty, std::uint64_t firstSeed, const std::string& outDir, std::ostream& out,
                bool bonus) {
    const fs::path dir(outDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories also returns false for a folder that exists already, so the outcome is
    // judged by what stands there now.
    if (!fs::is_directory(dir, ec)) {
        out << fmt::format("{}: is not a folder and cannot be made one (expected a folder to write into)\n", outDir);
        return 1;
    }
    // A designer's own files are never written over: the drafts go into a folder of their own.
    std::vector<fs::path> targets{dir / Levels::LevelList::FileName};
    for (int k = 1; k <= count; ++k) targets.push_back(dir / Levels::LevelList::SceneFileName(k));
    for (const auto& t : targets) {
        // symlink_status looks at a link itself, so even a link whose target is gone counts as
        // taken; otherwise the write would go through it.
        if (fs::exists(fs::symlink_status(t, ec))) {
            out << fmt::format("{}: exists already (expected a folder without level files; nothing was written)\n",
                               t.generic_string());
            return 1;
        }
    }
    std::string list = "{\n  \"version\": 2,\n  \"chapters\": [\n    {\n      \"title\": ";
    list += fmt::format("\"Generated, difficulty {}\",\n      \"levels\": [\n", difficulty);
    std::vector<std::string> fingerprints;  // printed after the table: what another build must match
    out << fmt::format("{:<12} {:>10} {:>7} {:>9} {:>9} {:>7} {:>10}\n", "file", "seed", "length", "clearance", "pools",
                       "near<1", "candidates");
    for (int k = 1; k <= count; ++k) {
        Levels::GeneratorRequest request;
        // Seeds run on from firstSeed: with 100, level 3 gets 102.
        request.seed = firstSeed + static_cast<std::uint64_t>(k - 1);
        request.difficulty = difficulty;
        request.bonus = bonus;
        request.name = fmt::format("Draft {} (seed {}, difficulty {})", k, request.seed, difficulty);
        const Levels::GeneratedLevel g = Levels::LevelGenerator::Generate(request);
        const std::string name = Levels::LevelList::SceneFileName(k);
        if (!g.ok) {
            out << fmt::format("{}: seed {} gave no winnable level: {}\n", name, request.seed, g.failure);
            return 1;
        }
        if (!WriteFile(dir / name, g.text, out)) return 1;
        fingerprints.push_back(fmt::format("{} bytes {} fnv1a64 {:016x}", name, g.text.size(), Fingerprint(g.text)));
        const auto& m = g.measures;
        // Made a string first so that the dash and the number fit the same right-aligned column.
        const std::string clearance = m.narrowestClearance >= Levels::LevelDifficulty::NoHazard
                                          ? std::string("-")
                                          : fmt::format("{:.2f}", m.narrowestClearance);
        out << fmt::format("{:<12} {:>10} {:>7.1f} {:>9} {:>4}/{:<4} {:>7} {:>10}\n", name, request.seed, m.routeLength,
                           clearance, m.poolsNeeded, m.poolsAvailable, m.hazardsNear, g.candidates);
        // Doubled braces print single ones, and the last entry gets no comma, as JSON demands:
        // with count 3, only entries 1 and 2 have one.
        list += fmt::format("        {{ \"sceneNum\": {} }}{}\n", k, k < count ? "," : "");
    }
    list += "      ]\n    }\n  ]\n}\n";
    for (size_t k = 0; k < fingerprints.size(); ++k) out << fingerprints[k] << '\n';
    if (!WriteFile(dir / Levels::LevelList::FileName, list, out)) return 1;
    out << fmt::format("wrote {} levels and {} into {}\n", count, Levels::LevelList::FileName, dir.generic_string());
    return 0;
}

}  // namespace Maplewick::App
