#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameHarness.h"
#include "core/StoredSettings.h"
#include "ScratchDir.h"
#include "app/GameScenes.h"
#include "audio/SoundBank.h"
#include "core/FunctionDelayUtility.h"
#include "core/LevelManager.h"
#include "core/Texts.h"
#include "levels/EndlessGarden.h"
#include "levels/FlowerStep.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelList.h"
#include "levels/HudStep.h"
#include "levels/LevelSceneBuilder.h"
#include "levels/MenusStep.h"
#include "levels/screens/ChapterEndScreen.h"
#include "levels/screens/LevelMapScreen.h"
#include "levels/screens/PauseScreen.h"
#include "platform/Button.h"
#include "platform/GameTime.h"
#include "platform/Haptics.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/Renderer2D.h"
#include "platform/SceneDrawCollector.h"
#include "platform/Text.h"
#include "ui/LevelMap.h"
#include "ui/VibrationButton.h"

namespace {

using namespace Engine;
using namespace Orvane::Maplewick;

// Finds inactive objects too, which the checks on closed panels rely on. With several objects of
// one name the first in scene order is returned, and null if there is none. The scene owns the
// object, so look it up again after a load.
GameObject* Named(const std::string& name) {
    for (auto& obj : Runtime::ActiveScene().Objects())
        if (obj->Name() == name) return obj.get();
    return nullptr;
}

ScreenStack& Screens() {
    return *Testing::PlayedLevel().screens.Get();
}

/// Puts the level's screen of type T on top, as its button would.
template <class T>
void Open() {
    Screens().Push(*Screens().Find<T>());
}

std::vector<std::string> Collected() {
    return UI::ChapterCompleteScreen::CollectedFlowers(8, Levels::FlowerStep::kStages, Levels::FlowerStep::StageSprite);
}

LevelManager& Levels() {
    return *Testing::PlayedLevel().levels;
}

// Supplies the scenes and the tap helpers. Tap goes through the input at the button's place on
// screen, so it also tests that the button can be reached.
class MenusTest : public Testing::GameTest {
protected:
    /// Level scenes with the spine, the HUD and the menus; scene n plays level n.
    std::shared_ptr<LevelsInfo> RegisterMenuLevels(int count) {
        // The scene builders capture this shared pointer and read it when a scene loads. A test
        // may therefore still change the returned object, for example its chapters, after
        // registering.
        auto info = std::make_shared<LevelsInfo>();
        for (int n = 1; n <= count; ++n) {
            info->levels.push_back({n});
            Runtime::RegisterScene("Scene" + std::to_string(n), [info](Scene& s) {
                // The spine comes first because the HUD and the menus are both built onto it.
                const auto spine = Levels::LevelSceneBuilder::BuildSpine(s, info);
                Levels::HudStep::Build(s, spine);
                Levels::MenusStep::Build(s, spine);
            });
        }
        Runtime::RegisterScene(Levels::LevelSceneBuilder::kBootScene,
                               [info](Scene& s) { Levels::LevelSceneBuilder::BuildBoot(s, info); });
        return info;
    }
    void Load(int level) {
        // A failed ASSERT leaves only this helper and not the calling test, and it needs a
        // function that returns void.
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(level)));
        Step();
    }
    void Tap(const std::string& name) {
        GameObject* obj = Named(name);
        ASSERT_NE(obj, nullptr) << name;
        // A hidden button still has a rectangle, and a tap there would land on whatever is showing
        // in its place. This makes the mistake visible by name.
        ASSERT_TRUE(obj->ActiveInHierarchy()) << name;
        TapNow(RectTransform::ScreenRectOf(*obj).Center());
        Step(3);
    }
    GameObject* Stop(int level) {
        // All stops share the name MapStop, so the level number in the label tells them apart.
        // That is also why the tests tap stops by position and not through Tap.
        for (auto& obj : Runtime::ActiveScene().Objects())
            if (obj->Name() == "MapStop" && obj->GetComponent<Text>()->GetText() == std::to_string(level))
                return obj.get();
        return nullptr;
    }
};

TEST_F(MenusTest, ThePauseMenuStopsTheGamesClockAndResumeStartsIt) {
    RegisterMenuLevels(1);
    Load(1);
    int fired = 0;
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayed([&] { ++fired; }, 0.2f);
    Tap("PauseButton");
    EXPECT_TRUE(Screens().Paused());
    EXPECT_TRUE(Named("PauseMenu")->ActiveInHierarchy());
    const double before = GameTime::Time();
    Step(60);  // a second of frames; the game's clock does not move
    EXPECT_EQ(GameTime::Time(), before);
    EXPECT_EQ(fired, 0);
    Tap("ResumeButton");
    EXPECT_FALSE(Screens().Paused());
    StepSeconds(0.3);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(GameTime::Time(), before);
}

// The app that records play hands the menu its save action: the row appears, a tap saves once
// and the row says what happened; without the action (a replay being watched) there is no row.
TEST_F(MenusTest, ThePauseMenuSavesAReplayWhereTheAppOffersIt) {
    RegisterMenuLevels(1);
    Load(1);
    Open<Levels::PauseScreen>();
    Step();
    EXPECT_FALSE(Named("SaveReplayButton")->ActiveInHierarchy());

    int saves = 0;
    Levels::PauseScreen::saveReplayAction = [&saves] {
        ++saves;
        return std::string("menu.replaySaved");
    };
    Levels::PauseScreen::quitAction = [] {};
    Load(1);
    Open<Levels::PauseScreen>();
    Step();
    Tap("SaveReplayButton");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Named("SaveReplayButton")->GetComponentInChildren<Text>(true)->GetText(),
              CoreFramework::Texts::Get("menu.replaySaved"));
    EXPECT_TRUE(Screens().Paused());  // saving leaves the player in the menu
    // Both rows fit the card, one above the other.
    GameObject* saveRow = Named("SaveReplayButton");
    const auto save = RectTransform::ScreenRectOf(*saveRow);
    const auto quit = RectTransform::ScreenRectOf(*Named("QuitButton"));
    EXPECT_TRUE(save.min.y >= quit.max.y || quit.min.y >= save.max.y) << "the rows overlap";
    const auto card = RectTransform::ScreenRectOf(saveRow->GetTransform().Parent()->GetGameObject());
    EXPECT_GE(quit.min.y, card.min.y);
    EXPECT_GE(save.min.x, card.min.x);
    EXPECT_LE(save.max.x, card.max.x);
}

TEST_F(MenusTest, SettingsOpenedFromThePauseMenuGoBackToItAndTheGearClosesStraightAway) {
    RegisterMenuLevels(1);
    Load(1);
    Open<Levels::PauseScreen>();
    Step();
    Tap("SettingsButton");
    EXPECT_TRUE(Named("SettingsPanel")->ActiveInHierarchy());
    EXPECT_FALSE(Named("PauseMenu")->ActiveInHierarchy());
    Tap("SettingsBack");
    EXPECT_TRUE(Named("PauseMenu")->ActiveInHierarchy());
    Tap("ResumeButton");
    Tap("GearButton");
    EXPECT_TRUE(Named("SettingsPanel")->ActiveInHierarchy());
    EXPECT_EQ(GameTime::TimeScale(), 0.0f);
    Tap("SettingsBack");
    EXPECT_FALSE(Screens().Paused());
    EXPECT_EQ(GameTime::TimeScale(), 1.0f);
}

TEST_F(MenusTest, ALevelLoadedFromAPanelIsNotFrozen) {
    RegisterMenuLevels(1);
    Load(1);
    Open<Levels::PauseScreen>();
    Step();
    Tap("PauseRestartButton");
    Step();
    EXPECT_FALSE(Screens().Paused());
    EXPECT_EQ(GameTime::TimeScale(), 1.0f);
}

TEST_F(MenusTest, SettingsSurviveARestartOfTheGame) {
    const Testing::ScratchDir data{"maplewick_settings"};
    PreferenceStore::Open(data.Path().string());
    RegisterMenuLevels(1);
    Load(1);
    Tap("GearButton");
    Tap("SoundButton");
    Tap("MusicButton");
    Tap("VibrationButton");
    EXPECT_EQ(Named("SoundButton Label")->GetComponent<Text>()->GetText(), "Sound: off");
    EXPECT_EQ(Named("VibrationIcon")->GetComponent<Image>()->SpritePath(), "Art/UI/VibrationOff.svg");

    PreferenceStore::Open(data.Path().string());  // the game starts again and reads its file
    EXPECT_FALSE(Audio::SoundBank::IsSoundOpen());
    EXPECT_FALSE(Audio::SoundBank::IsMusicOpen());
    EXPECT_FALSE(CoreFramework::StoredSettings::IsHapticOpen());
    Load(1);
    Tap("GearButton");
    EXPECT_EQ(Named("SoundButton Label")->GetComponent<Text>()->GetText(), "Sound: off");
    EXPECT_EQ(Named("MusicButton Label")->GetComponent<Text>()->GetText(), "Music: off");
    EXPECT_EQ(Named("VibrationIcon")->GetComponent<Image>()->SpritePath(), "Art/UI/VibrationOff.svg");
}

TEST_F(MenusTest, TwoTapsOnTheVibrationButtonPutSettingAndPictureBack) {
    RegisterMenuLevels(1);
    Load(1);
    Tap("GearButton");
    auto* image = Named("VibrationIcon")->GetComponent<Image>();
    EXPECT_EQ(image->SpritePath(), "Art/UI/VibrationOn.svg");  // missing key: on
    Tap("VibrationButton");
    EXPECT_FALSE(CoreFramework::StoredSettings::IsHapticOpen());
    EXPECT_EQ(image->SpritePath(), "Art/UI/VibrationOff.svg");
    Tap("VibrationButton");
    EXPECT_TRUE(CoreFramework::StoredSettings::IsHapticOpen());
    EXPECT_EQ(image->SpritePath(), "Art/UI/VibrationOn.svg");
}

// A browser without the vibration call: the switch shows off, says why, and a tap stores nothing.
TEST_F(MenusTest, WithoutVibrationOnTheDeviceTheSwitchSaysSoAndTakesNoTaps) {
    auto haptics = std::make_shared<RecordingHaptics>();
    haptics->available = false;
    Haptics::SetBackend(haptics);
    RegisterMenuLevels(1);
    Load(1);
    Tap("GearButton");
    EXPECT_EQ(Named("VibrationIcon")->GetComponent<Image>()->SpritePath(), "Art/UI/VibrationOff.svg");
    EXPECT_EQ(Named("VibrationLabel")->GetComponent<Text>()->GetText(), "No vibration here");
    Tap("VibrationButton");
    EXPECT_FALSE(PreferenceStore::HasKey("HapticOpen"));
    EXPECT_EQ(Named("VibrationIcon")->GetComponent<Image>()->SpritePath(), "Art/UI/VibrationOff.svg");
    Haptics::SetBackend(nullptr);
}

TEST_F(MenusTest, ResetAsksAgainAndKeepsTheSettings) {
    RegisterMenuLevels(3);
    PreferenceStore::SetInt("currentLevel", 3);
    PreferenceStore::SetInt("coins", 250);
    // Sound is on when its key is missing, so the test stores off: only then can a kept setting be
    // told from an erased one.
    PreferenceStore::SetInt("SoundOpen", 0);
    Load(3);
    Tap("GearButton");
    Tap("ResetButton");
    EXPECT_TRUE(Named("ResetQuestion")->ActiveInHierarchy());
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 3);  // nothing erased yet
    Tap("ResetNo");
    // Answering no closes just the question. The settings stay open, as the next Tap on
    // ResetButton requires.
    EXPECT_FALSE(Named("ResetQuestion")->ActiveInHierarchy());
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 250);
    Tap("ResetButton");
    Tap("ResetYes");
    Step();
    EXPECT_FALSE(PreferenceStore::HasKey("coins"));
    // The default of 1 accepts both an erased key and one written back as 1. For SoundOpen the
    // same default works the other way: an erased key would read 1 and fail.
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 1), 1);
    EXPECT_EQ(PreferenceStore::GetInt("SoundOpen", 1), 0);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene1");
}

TEST_F(MenusTest, TheMapReplaysAWonLevelOpensTheReachedOneAndRefusesLaterOnes) {
    RegisterMenuLevels(4);
    PreferenceStore::SetInt("currentLevel", 3);
    Load(3);
    Open<Levels::PauseScreen>();
    Step();
    Tap("MapButton");
    ASSERT_NE(Stop(4), nullptr);
    EXPECT_TRUE(Stop(1)->GetComponent<Button>()->Interactable());
    // Where the run stands, with the name its level file gives it.
    EXPECT_EQ(Named("MapInfo")->GetComponent<Text>()->GetText(), "Level 3: Seed in the Dark");
    EXPECT_TRUE(Stop(1)->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());  // won mark
    EXPECT_FALSE(Stop(3)->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());

    // A locked stop: the tap plays nothing and says how to reach it.
    TapNow(RectTransform::ScreenRectOf(*Stop(4)).Center());
    Step(3);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene3");
    EXPECT_EQ(Named("MapInfo")->GetComponent<Text>()->GetText(), "Win level 3 to open level 4.");

    // A won stop replays; its win does not move the run.
    TapNow(RectTransform::ScreenRectOf(*Stop(1)).Center());
    Step(3);
    ASSERT_EQ(Runtime::ActiveScene().Name(), "Scene1");
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    EXPECT_TRUE(Levels().IsReplaying());
    Levels().OnLevelSuccess();
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 3);
    Levels().RestartLevel();  // a restart of a replay is still a replay
    Step(2);
    EXPECT_TRUE(Levels().IsReplaying());
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    Levels().OpenNextLevel();  // after a replay: back to where the run stands
    Step(2);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene3");
    EXPECT_FALSE(Levels().IsReplaying());

    // The reached stop opens normally.
    Open<Levels::PauseScreen>();
    Step();
    Tap("MapButton");
    TapNow(RectTransform::ScreenRectOf(*Stop(3)).Center());
    Step(3);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene3");
    EXPECT_FALSE(Levels().IsReplaying());
    Levels().OnLevelSuccess();
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 4);
}

TEST_F(MenusTest, WinningTheLastLevelOfTheOnlyChapterShowsTheChapterEndNotLevelOne) {
    RegisterMenuLevels(2);
    PreferenceStore::SetInt("currentLevel", 2);
    PreferenceStore::SetInt("FlowerTypeCount", 1);
    PreferenceStore::SetInt("FlowerCount", 2);
    Load(2);
    Levels().OnLevelSuccess();
    Levels().OpenNextLevel();
    Step(2);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
    ASSERT_TRUE(Named("ChapterComplete")->ActiveInHierarchy());
    // A full daisy and a tulip at its third stage.
    int flowers = 0;
    for (auto& obj : Runtime::ActiveScene().Objects())
        if (obj->Name() == "ChapterFlower" && obj->ActiveSelf()) ++flowers;
    EXPECT_EQ(flowers, 2);
    EXPECT_EQ(Collected(), (std::vector<std::string>{"Art/Flowers/Daisy_5.svg", "Art/Flowers/Tulip_3.svg"}));
    // No chapter follows: nothing to continue into; on to the map, which says more are coming.
    EXPECT_FALSE(Named("ChapterContinue")->ActiveInHierarchy());
    Tap("ChapterMap");
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
    EXPECT_TRUE(Named("LevelMap")->ActiveInHierarchy());
    EXPECT_TRUE(Named("MapMoreComing")->ActiveInHierarchy());
    EXPECT_TRUE(Stop(2)->GetComponent<Button>()->Interactable());

    // The next start does not cycle to level 1 either: the last level comes back as a replay
    // with its map open.
    Runtime::LoadSceneNow("Boot");
    Step(135);  // frames, not game seconds: the open map stops the game's clock
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
    Step();
    EXPECT_TRUE(Levels().IsReplaying());
    EXPECT_TRUE(Named("LevelMap")->ActiveInHierarchy());
}

TEST_F(MenusTest, TheLastLevelOfAChapterContinuesIntoTheNextChapter) {
    auto info = RegisterMenuLevels(3);
    // Each chapter gives its name, first level and number of levels: Spring covers levels 1 and 2,
    // Summer only level 3. Winning level 2 therefore ends Spring.
    info->chapters = {{"Spring", 1, 2}, {"Summer", 3, 1}};
    PreferenceStore::SetInt("currentLevel", 2);
    Load(2);
    Levels().OnLevelSuccess();
    Levels().OpenNextLevel();
    Step(2);
    ASSERT_TRUE(Named("ChapterComplete")->ActiveInHierarchy());
    // Takes the first Text under the panel, which has to be the title.
    EXPECT_EQ(Named("ChapterComplete")->GetComponentInChildren<Text>()->GetText(), "Spring complete!");
    Tap("ChapterContinue");
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene3");
    EXPECT_EQ(Levels().CurrentLevel(), 3);
}

// The map showed the first chapter only, whatever was reached: each chapter is a page, the map
// opens on the one being played, and every won level of every chapter replays from it.
TEST_F(MenusTest, TheMapHasAPagePerChapterAndReplaysWonLevelsOfEveryChapter) {
    auto info = RegisterMenuLevels(6);
    info->chapters = {{"Spring", 1, 2}, {"Summer", 3, 2}, {"Autumn", 5, 2}};
    auto onPage = [this](int level) { return Stop(level) && Stop(level)->ActiveInHierarchy(); };
    PreferenceStore::SetInt("currentLevel", 4);
    Load(4);
    Open<Levels::PauseScreen>();
    Step();
    Tap("MapButton");
    EXPECT_EQ(Named("LevelMap")->GetComponentInChildren<Text>()->GetText(), "Summer");
    EXPECT_TRUE(onPage(3) && onPage(4));
    EXPECT_FALSE(onPage(1) || onPage(5));
    EXPECT_TRUE(Stop(3)->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(Runtime::FindObjectOfType<UI::LevelMap>()->Tap(5));  // locked: it only says how to reach it
    Tap("MapNext");
    EXPECT_TRUE(onPage(5));
    EXPECT_FALSE(Named("MapNext")->ActiveInHierarchy());  // the last page
    Tap("MapPrevious");
    Tap("MapPrevious");
    EXPECT_TRUE(onPage(1) && onPage(2));
    EXPECT_FALSE(Named("MapPrevious")->ActiveInHierarchy());
    Tap("MapStop");  // the first stop on the page: level 1, won
    ASSERT_EQ(Runtime::ActiveScene().Name(), "Scene1");
    EXPECT_TRUE(Levels().IsReplaying());

    // Every level won: the map opens on the last chapter, whose levels all replay.
    PreferenceStore::SetInt("currentLevel", 7);
    Load(6);
    Open<Levels::PauseScreen>();
    Step();
    Tap("MapButton");
    EXPECT_EQ(Named("LevelMap")->GetComponentInChildren<Text>()->GetText(), "Autumn");
    ASSERT_TRUE(onPage(5));
    TapNow(RectTransform::ScreenRectOf(*Stop(5)).Center());
    Step(3);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene5");
    EXPECT_TRUE(Levels().IsReplaying());
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 7);
}

// The player's own levels come after the chapters, newest first, each opening in the editor.
TEST_F(MenusTest, TheMapsLastPageHoldsThePlayersOwnLevelsAndANewOne) {
    std::vector<std::string> opened;
    Levels::LevelMapScreen::ownLevels = [] {
        return std::vector<Levels::LevelMapScreen::OwnLevel>{{"Deep Thoughts", "/levels/b.json"},
                                                             {"First Try", "/levels/a.json"}};
    };
    Levels::LevelMapScreen::editLevel = [&opened](const std::string& path) { opened.push_back(path); };
    auto info = RegisterMenuLevels(2);
    info->chapters = {{"Spring", 1, 2}};
    Load(1);
    Open<Levels::PauseScreen>();
    Step();
    Tap("MapButton");
    Tap("MapNext");
    EXPECT_EQ(Named("LevelMap")->GetComponentInChildren<Text>()->GetText(), "My levels");
    EXPECT_FALSE(Named("MapNext")->ActiveInHierarchy());
    EXPECT_FALSE(Stop(1)->ActiveInHierarchy());
    std::vector<std::string> captions;
    for (auto& obj : Runtime::ActiveScene().Objects())
        if (obj->Name() == "MyLevel" && obj->ActiveInHierarchy())
            captions.push_back(obj->GetComponentInChildren<Text>()->GetText());
    EXPECT_EQ(captions, (std::vector<std::string>{"Deep Thoughts", "First Try"}));
    Tap("MyLevel");
    Tap("MyLevelNew");
    EXPECT_EQ(opened, (std::vector<std::string>{"/levels/b.json", ""}));
}

// Once random levels began every kind was grown, yet the chapter's end counted none.
TEST_F(MenusTest, RandomLevelsCountEveryFlowerKindAsGrown) {
    PreferenceStore::SetInt("RandomLevel", 1);
    PreferenceStore::SetInt("FlowerTypeCount", 0);
    PreferenceStore::SetInt("FlowerCount", 0);
    const auto flowers = Collected();
    ASSERT_EQ(flowers.size(), 8u);
    EXPECT_EQ(flowers.front(), "Art/Flowers/Daisy_5.svg");
}

TEST_F(MenusTest, FlowerKeysOutOfRangeShowOnlyFlowersThatExist) {
    PreferenceStore::SetInt("FlowerTypeCount", 99);
    PreferenceStore::SetInt("FlowerCount", -4);
    const auto flowers = Collected();
    ASSERT_EQ(flowers.size(), 8u);
    EXPECT_EQ(flowers.back(), "Art/Flowers/Lily_1.svg");
}

// MAPLEWICK_MENU_SHOTS=<dir> writes a picture of each panel over the real first level.
TEST_F(MenusTest, PanelPicturesOverARealLevel) {
    const char* dir = std::getenv("MAPLEWICK_MENU_SHOTS");
    if (!dir) GTEST_SKIP() << "set MAPLEWICK_MENU_SHOTS to write the pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
    PreferenceStore::SetInt("currentLevel", 5);
    PreferenceStore::SetInt("FlowerTypeCount", 2);
    PreferenceStore::SetInt("FlowerCount", 3);
    PreferenceStore::SetInt("WithoutBonusLevelIndex", 11);
    PreferenceStore::SetInt("Level3Won", 1);  // won after a hint: the map shows its badge
    Engine::Screen::SetSize(540, 960);
    Levels::PauseScreen::quitAction = [] {};  // the desktop's full menu
    Levels::PauseScreen::saveReplayAction = [] { return std::string("menu.replaySaved"); };
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene5"));
    StepSeconds(1.0);
    auto renderer = Renderer2D::CreateOffscreen(540, 960);
    SceneDrawCollector collector;
    DrawList list;
    auto shoot = [&](const std::string& name) {
        Step(30);  // past the panel's fade and pop
        const auto camera = collector.Collect(list, {540, 960});
        renderer->Draw(list, camera);
        EXPECT_TRUE(renderer->SavePng((std::filesystem::path(dir) / (name + ".png")).string()));
    };
    shoot("hud");
    Open<Levels::PauseScreen>();
    shoot("pause");
    Tap("SettingsButton");
    shoot("settings");
    Open<Levels::LevelMapScreen>();
    shoot("map");
    Open<Levels::ChapterEndScreen>();
    shoot("chapter");
    PreferenceStore::SetInt("currentLevel", 49);  // every listed level won
    Open<Levels::LevelMapScreen>();
    shoot("map-all-won");
    // The player's own levels, on the last page.
    Levels::LevelMapScreen::ownLevels = [] {
        return std::vector<Levels::LevelMapScreen::OwnLevel>{{"Deep Thoughts", "b.json"}, {"First Try", "a.json"}};
    };
    Levels::LevelMapScreen::editLevel = [](const std::string&) {};
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene5"));
    StepSeconds(1.0);
    Open<Levels::LevelMapScreen>();
    Runtime::FindObjectOfType<UI::LevelMap>()->ShowPage(1000);
    shoot("map-my-levels");
}

// After the last chapter the map has the endless garden's page: its stops replay won garden
// levels as the same level (from the kept seed), and today's daily level is offered with the
// player's result for the day, played beside the run.
TEST_F(MenusTest, TheGardenPageReplaysGardenLevelsAndOffersTheDailyLevel) {
    ASSERT_TRUE(Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
    const auto list = Levels::LevelList::FromFile(
        std::filesystem::path(MAPLEWICK_CONTENT_DIR) / "levels" / "levels.json", "levels.json");
    ASSERT_TRUE(list.list);
    const int n = static_cast<int>(list.list->SceneNums().size());  // the last listed level
    PreferenceStore::SetInt("currentLevel", n + 3);                 // two garden levels won
    PreferenceStore::SetInt(Levels::EndlessGarden::SeedKey(1), 777);
    Engine::Screen::SetSize(540, 960);
    ASSERT_TRUE(Runtime::LoadSceneNow(Levels::LevelList::SceneName(list.list->SceneNums().back())));
    StepSeconds(0.5);
    Open<Levels::LevelMapScreen>();
    Step(30);
    EXPECT_EQ(Named("LevelMap")->GetComponentInChildren<Text>()->GetText(), "Endless garden");
    ASSERT_NE(Stop(n + 1), nullptr);
    ASSERT_NE(Stop(n + 9), nullptr);
    EXPECT_TRUE(Stop(n + 1)->ActiveInHierarchy() && Stop(n + 9)->ActiveInHierarchy());
    EXPECT_FALSE(Named("MapMoreComing")->ActiveInHierarchy());
    EXPECT_EQ(Named("MapDailyResult")->GetComponent<Text>()->GetText(), "Today's daily level: not won yet");
    if (const char* dir = std::getenv("MAPLEWICK_MENU_SHOTS")) {
        auto renderer = Renderer2D::CreateOffscreen(540, 960);
        SceneDrawCollector collector;
        DrawList list;
        renderer->Draw(list, collector.Collect(list, {540, 960}));
        EXPECT_TRUE(renderer->SavePng((std::filesystem::path(dir) / "map-garden.png").string()));
    }
    EXPECT_FALSE(Runtime::FindObjectOfType<UI::LevelMap>()->Tap(n + 4));  // not reached yet

    TapNow(RectTransform::ScreenRectOf(*Stop(n + 1)).Center());
    Step(3);
    ASSERT_EQ(Runtime::ActiveScene().Name(), Levels::EndlessGarden::SceneName(1));
    EXPECT_TRUE(Levels().IsReplaying());
    const auto* played = Maplewick::App::LevelDefinitionFor(Levels::EndlessGarden::SceneName(1));
    ASSERT_NE(played, nullptr);
    const auto expected = Levels::LevelGenerator::Generate(Levels::EndlessGarden::RequestFor(1, 777));
    ASSERT_TRUE(expected.ok);
    ASSERT_EQ(played->pools.size(), expected.level.pools.size());
    EXPECT_EQ(played->pools[0].shape.center, expected.level.pools[0].shape.center);
    EXPECT_EQ(played->soil.rows, expected.level.soil.rows);
    EXPECT_EQ(PreferenceStore::GetInt(Levels::EndlessGarden::SeedKey(1)), 777);

    Open<Levels::LevelMapScreen>();
    Step(30);
    Tap("MapDaily");
    ASSERT_EQ(Runtime::ActiveScene().Name(), Levels::EndlessGarden::DailyScene);
    EXPECT_EQ(Levels().PlayedScene(), Levels::EndlessGarden::DailyScene);
    Levels().RestartLevel();
    Step(3);
    ASSERT_EQ(Runtime::ActiveScene().Name(), Levels::EndlessGarden::DailyScene)
        << "a restart plays the day's level again";
    Levels().OnLevelSuccess();
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), n + 3) << "the daily level does not move the run";
    EXPECT_EQ(PreferenceStore::GetInt(UI::LevelMap::kDailyWonKey, 0),
              static_cast<int>(Levels::EndlessGarden::Today().Number()));
    Open<Levels::LevelMapScreen>();
    Step(30);
    EXPECT_EQ(Named("MapDailyResult")->GetComponent<Text>()->GetText(), "Today's daily level: won");
    Levels().OpenNextLevel();  // on from the daily level: back where the run stands
    Step(3);
    EXPECT_EQ(Runtime::ActiveScene().Name(), Levels::EndlessGarden::SceneName(3));
}

}  // namespace
