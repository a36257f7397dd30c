/*
 * Runs the level check command with its output caught in a string stream, and checks the exit code
 * together with the text: 0 and one closing line for good levels, 1 and a line per problem
 * otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/LevelCheckCommand.h"
#include "ScratchDir.h"

namespace fs = std::filesystem;

namespace {
// getline drops the newlines and yields no empty entry after the last one, so the size equals the
// number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}
}  // namespace

TEST(LevelCheckCommandTest, TheShippedLevelsPass) {
    std::ostringstream out;
    EXPECT_EQ(Maplewick::App::RunLevelCheck("", out), 0);
    EXPECT_EQ(out.str(), "All level files and text tables are fine.\n");
}

TEST(LevelCheckCommandTest, ABrokenFolderGetsOnePreciseLinePerProblem) {
    const Testing::ScratchDir scratch{"mw_check_levels_cmd"};
    const fs::path& dir = scratch.Path();
    // The list itself is valid, so two problems are expected: one unreadable file and one absent
    // file.
    std::ofstream(dir / "levels.json") << R"({"version": 1, "levels": [{"sceneNum": 1}, {"sceneNum": 2}]})";
    std::ofstream(dir / "Scene1.json") << "{ not json";
    // Scene2.json is missing.
    std::ostringstream out;
    EXPECT_EQ(Maplewick::App::RunLevelCheck(dir.string(), out), 1);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    // Each line names the file, the field and what was expected.
    for (const auto& line : lines) {
        EXPECT_NE(line.find(".json: "), std::string::npos) << line;
        EXPECT_NE(line.find("(expected"), std::string::npos) << line;
    }
    EXPECT_NE(out.str().find("Scene1.json: "), std::string::npos) << out.str();
    // The absent file is reported against its entry in the list; indexes start at 0, so levels[1]
    // is scene 2.
    EXPECT_NE(out.str().find("levels[1].sceneNum"), std::string::npos) << out.str();
}
