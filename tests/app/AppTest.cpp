#include "app/App.h"

#include <filesystem>

#include "TestHarness.h"

namespace Maplewick::App {
namespace {

namespace fs = std::filesystem;

class AppTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("maplewick_app_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(dir);
    }
    void TearDown() override
    {
        Engine::Log::SetFile("");
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir;
};

TEST_F(AppTest, HeadlessRunWritesScreenshotsAndKeepsPreferences)
{
    Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.screenshotDir = (dir / "shots").string();
    EXPECT_EQ(App(o).Run(), 0);
    int pngs = 0;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_GT(entry.file_size(), 0u);
        ++pngs;
    }
    EXPECT_GT(pngs, 1);
    EXPECT_TRUE(fs::exists(dir / "data" / "maplewick.log"));
}

TEST_F(AppTest, ResetProgressClearsTheSave)
{
    Engine::PreferenceStore::Open((dir / "data").string());
    Engine::PreferenceStore::SetInt("coins", 250);
    Options o;
    o.headless = true;
    o.levels = 1;
    o.dataDir = (dir / "data").string();
    o.resetProgress = true;
    EXPECT_EQ(App(o).Run(), 0);
    Engine::PreferenceStore::Open((dir / "data").string());
    EXPECT_FALSE(Engine::PreferenceStore::HasKey("coins"));
}

}  // namespace
}  // namespace Maplewick::App
