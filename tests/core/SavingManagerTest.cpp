/*
 * Saves and loads a SerializableVec3 through SavingManager in a scratch directory, and checks both
 * the values and the files left on disk. The data directory is static, so the fixture sets it in
 * SetUp and resets it in TearDown to keep one test's path from reaching the next. An absent file
 * gives an empty optional, while one that cannot be written or parsed throws.
 */
#include "core/SavingManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScratchDir.h"

using namespace Orvane::Maplewick;
namespace fs = std::filesystem;

namespace {
class SavingManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SavingManager::SetDataDirectory(scratch.Path().string()); }
    void TearDown() override { SavingManager::SetDataDirectory({}); }
    Testing::ScratchDir scratch{"mw_saving"};
};
}  // namespace

TEST_F(SavingManagerTest, AnObjectComesBackAsSavedAndNoTempFileStays) {
    EXPECT_FALSE(SavingManager::LoadFile<SerializableVec3>("spot").has_value());
    SavingManager::SaveFile("spot", SerializableVec3({1.5f, -2, 3}));
    const auto back = SavingManager::LoadFile<SerializableVec3>("spot");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ToVector(), Engine::Vec3(1.5f, -2, 3));
    // Counts every entry, so a temporary file left beside the saved one would make it 2.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(scratch.Path())) ++files;
    EXPECT_EQ(files, 1);
}

// A write that fails leaves the earlier file as it was; damaged and doubled-key files are
// failures passed on, not objects made of whatever parsed.
TEST_F(SavingManagerTest, AFailedWriteKeepsTheEarlierFileAndBadFilesAreFailures) {
    SavingManager::SaveFile("spot", SerializableVec3({1, 2, 3}));
    fs::create_directory(scratch / "blocked.save");  // a folder where the file would go
    EXPECT_THROW(SavingManager::SaveFile("blocked", SerializableVec3({4, 5, 6})), std::runtime_error);
    EXPECT_EQ(SavingManager::LoadFile<SerializableVec3>("spot")->ToVector(), Engine::Vec3(1, 2, 3));
    // The first text lacks its closing brace. The second is complete but holds x twice, so
    // accepting it would mean silently choosing between 1 and 9.
    for (const char* text : {R"({"x": 1, "y": 2)", R"({"x": 1, "y": 2, "z": 3, "x": 9})"}) {
        SCOPED_TRACE(text);
        std::ofstream(scratch / "bad.save") << text;
        EXPECT_THROW(SavingManager::LoadFile<SerializableVec3>("bad"), std::runtime_error);
    }
}
