#include "app/EditorScenes.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Maplewick::App::OwnLevels;
namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text, int ageSeconds) {
    std::ofstream(path) << text;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

// The map's "My levels" list: newest first, the level's own name where it has one, never a
// broken letter, and nothing that is not a level file.
TEST(EditorScenes, OwnLevelsAreListedNewestFirstByTheirNames) {
    Testing::ScratchDir dir{"maplewick-own-levels"};
    Write(dir / "Old.json", R"({"version": 1, "name": "Old Friend"})", 300);
    Write(dir / "Unnamed.json", R"({"version": 1})", 100);
    Write(dir / "Broken.json", "{ not json", 50);
    const std::string longName(39, 'a');
    Write(dir / "Long.json", "{\"name\": \"" + longName + "\xC3\xA9xyz\"}", 10);  // é across the cut
    Write(dir / "notes.txt", "not a level", 0);
    fs::create_directories(dir / "folder.json");

    const auto levels = OwnLevels(dir.Path());
    std::vector<std::string> names;
    for (const auto& level : levels) names.push_back(level.name);
    EXPECT_EQ(names, (std::vector<std::string>{longName + "...", "Broken", "Unnamed", "Old Friend"}));
    EXPECT_EQ(levels.back().path, dir / "Old.json");
    EXPECT_TRUE(OwnLevels(dir / "missing").empty());
}

}  // namespace
