#include "app/GameScenes.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "ScratchDir.h"
#include "platform/Button.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

Engine::GameObject* Named(const std::string& name) {
    for (auto& obj : Runtime::ActiveScene().Objects())
        if (obj->Name() == name) return obj.get();
    return nullptr;
}

class GameScenesTest : public Testing::GameTest {};

// A damaged level file costs only its own level: the scene says what is wrong, the digging hint
// is gone, and the player can skip to the next level, which plays.
TEST_F(GameScenesTest, ADamagedLevelIsShownAsRefusedAndCanBeSkipped) {
    const Testing::ScratchDir content{"maplewick_scenes"};
    fs::create_directories(content / "levels");
    std::ofstream(content / "levels" / "levels.json")
        << R"({"version": 1, "levels": [{"sceneNum": 1}, {"sceneNum": 2}]})";
    std::ifstream shipped(fs::path(MAPLEWICK_CONTENT_DIR) / "levels" / "Scene1.json");
    const std::string good((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    auto broken = nlohmann::json::parse(good);
    broken["soil"]["columns"] = -3;
    std::ofstream(content / "levels" / "Scene1.json") << broken.dump();
    std::ofstream(content / "levels" / "Scene2.json") << good;

    ASSERT_TRUE(Maplewick::App::RegisterGameScenes(content.Path()));
    PreferenceStore::SetInt("currentLevel", 1);
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    Step();

    EXPECT_EQ(log.Count("Scene1.json: soil.columns", LogLevel::Error), 1);
    GameObject* problem = Named("LevelProblemText");
    ASSERT_NE(problem, nullptr);
    EXPECT_NE(problem->GetComponent<Text>()->GetText().find("soil.columns"), std::string::npos);
    ASSERT_NE(Named("StartHint"), nullptr);
    EXPECT_FALSE(Named("StartHint")->ActiveInHierarchy());

    // A tap beside the button starts the digging state of a level without soil: nothing breaks.
    TapNow({270, 300});
    Step(60);
    EXPECT_EQ(log.Count("", LogLevel::Error), 1) << log.Lines().back().text;

    GameObject* skip = Named("SkipLevelButton");
    ASSERT_NE(skip, nullptr);
    const Rect r = RectTransform::ScreenRectOf(*skip);
    TapNow(r.Center());
    Step(5);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);
    EXPECT_NE(Named("Terrain"), nullptr);  // the next level is a real one
    EXPECT_EQ(Named("LevelProblemText"), nullptr);
}

// The start card names the level being opened. The level manager wakes only after the scene is
// built, so the card must not read the number it holds before that (it read 1 on every level).
TEST_F(GameScenesTest, TheStartCardNamesTheStoredLevel) {
    ASSERT_TRUE(Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
    for (const int level : {1, 3, 12}) {
        PreferenceStore::SetInt("currentLevel", level);
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(level)));
        Step();
        GameObject* name = Named("StartHintName");
        ASSERT_NE(name, nullptr);
        const std::string text = name->GetComponent<Text>()->GetText();
        EXPECT_EQ(text.rfind("Level " + std::to_string(level) + ":", 0), 0u) << text;
    }
}

}  // namespace
