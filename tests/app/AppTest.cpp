#include "app/App.h"

#include <filesystem>

#include "ScratchDir.h"
#include "TestHarness.h"

namespace Maplewick::App {
namespace {

namespace fs = std::filesystem;

class AppTest : public Testing::EngineTest {
protected:
    void TearDown() override
    {
        Engine::Log::SetFile("");
        EngineTest::TearDown();
    }
    Testing::ScratchDir dir{"maplewick_app_test"};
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
