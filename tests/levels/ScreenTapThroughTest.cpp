// Taps through every screen of a shipped level as a player would: each screen on the stack is the
// only thing that takes a tap (nothing it covers is pressed, and the soil beneath takes none),
// and Esc pops one screen at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "ScreenTour.h"
#include "app/GameScenes.h"
#include "core/LevelManager.h"
#include "core/ScreenStack.h"
#include "game/GameManager.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "levels/screens/ChapterEndScreen.h"
#include "levels/screens/FailCardScreen.h"
#include "levels/screens/LevelMapScreen.h"
#include "levels/screens/PauseScreen.h"
#include "levels/screens/PuzzleCardScreen.h"
#include "levels/screens/SettingsScreen.h"
#include "levels/screens/ShopScreen.h"
#include "levels/screens/WinCardScreen.h"
#include "platform/Button.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Renderer2D.h"
#include "platform/SceneDrawCollector.h"
#include "platform/UIEventSystem.h"

namespace {

using namespace Orvane::Maplewick;
using Engine::GameObject;
using Engine::Runtime;
using Testing::ScreenTour;

/// The window's size in pixels: the reference shape and a tall phone's.
struct Shape {
    int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

class ScreenTapThroughTest : public Testing::GameTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(::Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
        Engine::PreferenceStore::SetInt("currentLevel", kLevel);
    }
    void Load() {
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(kLevel)));
        Seconds(0.5);
        // The level's cards go at a tap each; then it is underway.
        for (int i = 0; i < 3; ++i) {
            input->Tap(Now(), {GetParam().width * 0.5f, GetParam().height * 0.73f});
            Seconds(0.6);
        }
        // Every button writes down its clicks, so a tap that reaches one beneath is seen.
        clicks.clear();
        for (Engine::Button* b : Runtime::FindObjectsOfType<Engine::Button>(true))
            b->onClick.Add(&clicks, [this, b] { clicks.push_back(b->GetGameObject().Name()); });
    }
    static ScreenStack& Screens() { return *Testing::PlayedLevel().screens.Get(); }
    template <class T>
    static T& The() {
        T* screen = Screens().Find<T>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    /// Seconds of real time: the menus stop the game's clock.
    void Seconds(double seconds) {
        const double end = RealNow() + seconds;
        while (RealNow() + 1e-9 < end) Step();
    }
    /// The shown object of that name (several screens carry a shop icon).
    static GameObject* Shown(const std::string& name) {
        for (auto& obj : Runtime::ActiveScene().Objects())
            if (obj->Name() == name && obj->ActiveInHierarchy()) return obj.get();
        return nullptr;
    }
    /// A player's tap on the button of that name; its own click is not counted as one beneath.
    void Tap(const std::string& name) {
        GameObject* obj = Shown(name);
        ASSERT_NE(obj, nullptr) << name;
        input->Tap(Now(), Engine::RectTransform::ScreenRectOf(*obj).Center());
        Seconds(0.5);
        EXPECT_EQ(clicks, std::vector<std::string>{name});
        clicks.clear();
    }
    void Esc() {
        ASSERT_TRUE(Levels::PauseScreen::Toggle());
        Seconds(0.5);  // past a closing shop's tween
    }

    /// What lies under the top screen: another screen or the HUD's buttons, hidden behind an
    /// opaque backdrop; or, under a result card, the level, which stays in view.
    enum class Over { Screens, TheLevel };
    /// Taps the middle of every button that is shown and not in `own` (the top screen's objects,
    /// and HUD buttons drawn over a result card): each must hit the top screen or nothing, and
    /// change nothing. The soil takes no tap anywhere either.
    void ExpectOnlyTopTakesTaps(const char* what, std::vector<GameObject*> own, Over over = Over::Screens) {
        SCOPED_TRACE(what);
        Picture(what);
        Screen* top = Screens().Top();
        ASSERT_NE(top, nullptr);
        own.push_back(top->Root());
        auto isOwn = [&](const GameObject& obj) {
            for (GameObject* o : own)
                if (o && obj.GetTransform().IsChildOf(&o->GetTransform())) return true;
            return false;
        };
        int beneath = 0;
        for (Engine::Button* b : Runtime::FindObjectsOfType<Engine::Button>()) {
            GameObject& obj = b->GetGameObject();
            if (!obj.ActiveInHierarchy() || isOwn(obj)) continue;
            ++beneath;
            const Engine::Vec2 at = Engine::RectTransform::ScreenRectOf(obj).Center();
            Engine::Button* hit = Engine::UIEventSystem::ButtonAt(at);
            EXPECT_TRUE(!hit || isOwn(hit->GetGameObject())) << obj.Name() << " is pressed through the screen";
            if (hit) continue;  // the top screen's own button is there: a tap is for it
            const std::string scene = Runtime::ActiveScene().Name();
            input->Tap(Now(), at);
            Step(3);
            EXPECT_EQ(clicks, std::vector<std::string>{}) << "a tap on " << obj.Name() << " went through";
            clicks.clear();
            ASSERT_EQ(Runtime::ActiveScene().Name(), scene);
            ASSERT_EQ(Screens().Top(), top);
        }
        const Engine::Rect screen{{0, 0},
                                  {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
        for (Engine::Vec2 soil : {screen.min + 4.0f, screen.max - 4.0f, screen.Center(),
                                  Engine::Vec2{screen.min.x + 4, screen.max.y - 4}, Engine::Vec2{screen.max.x - 4, 4}})
            EXPECT_FALSE(Engine::UIEventSystem::RaycastAll(soil).empty())
                << "the soil at " << soil.x << "," << soil.y << " takes a tap";
        // A result card lies over the level alone (the HUD's restart went with the play screen).
        if (over == Over::TheLevel) return;
        EXPECT_GT(beneath, 0) << "nothing beneath to tap: the check would prove nothing";
        // Nothing shows through: the top screen has a fully opaque graphic over the whole screen.
        bool covered = false;
        for (Engine::Graphic* g : Engine::UIEventSystem::RaycastAll(screen.Center())) {
            const Engine::Rect r = g->ScreenRect();
            covered |= isOwn(g->GetGameObject()) && g->DrawColor().a >= 0.999f && r.Contains(screen.min) &&
                       r.Contains(screen.max);
        }
        EXPECT_TRUE(covered) << "what lies beneath shows through";
    }
    /// With MAPLEWICK_MENU_SHOTS=<dir>, a picture of what the player sees now, named after it.
    void Picture(const std::string& what) {
        const char* dir = std::getenv("MAPLEWICK_MENU_SHOTS");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        const Engine::Vec2 size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        auto renderer = Engine::Renderer2D::CreateOffscreen(GetParam().width, GetParam().height);
        Engine::SceneDrawCollector collector;
        Engine::DrawList list;
        renderer->Draw(list, collector.Collect(list, size));
        std::string name = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "-" + what;
        for (char& c : name)
            if (c == ' ') c = '-';
        EXPECT_TRUE(renderer->SavePng((std::filesystem::path(dir) / (name + ".png")).string()));
    }
    void Win() {
        GameManagement::GameManager::SetState(std::make_unique<LevelWinState>(Testing::PlayedLevel(), 0, 1));
        Seconds(1.5);
        ASSERT_EQ(Screens().Top(), &The<Levels::WinCardScreen>());
    }

    static constexpr int kLevel = 2;
    std::vector<std::string> clicks;
};

TEST_P(ScreenTapThroughTest, TheMenusTakeEveryTapAndEscPopsOneAtATime) {
    Load();
    Tap("PauseButton");
    ASSERT_EQ(Screens().Top(), &The<Levels::PauseScreen>());
    EXPECT_EQ(Engine::GameTime::TimeScale(), 0.0f);
    ExpectOnlyTopTakesTaps("pause menu", {});
    Tap("SettingsButton");
    ASSERT_EQ(Screens().Top(), &The<Levels::SettingsScreen>());
    ExpectOnlyTopTakesTaps("settings over the pause menu", {});
    Esc();
    EXPECT_EQ(Screens().Top(), &The<Levels::PauseScreen>());
    Tap("MapButton");
    ASSERT_EQ(Screens().Top(), &The<Levels::LevelMapScreen>());
    ExpectOnlyTopTakesTaps("level map over the pause menu", {});
    Esc();
    EXPECT_EQ(Screens().Top(), &The<Levels::PauseScreen>());
    Esc();
    EXPECT_TRUE(Screens().Empty());
    EXPECT_EQ(Engine::GameTime::TimeScale(), 1.0f);

    // The shop from its icon over the level, then Esc closes it again.
    Tap("ShopOpenButton");
    auto& shop = The<Levels::ShopScreen>();
    ASSERT_EQ(Screens().Top(), &shop);
    ExpectOnlyTopTakesTaps("shop over the level", {shop.Panel()});
    Esc();
    EXPECT_TRUE(Screens().Empty());
    EXPECT_FALSE(shop.Panel()->ActiveSelf());
    EXPECT_FALSE(shop.Root()->ActiveSelf());
}

// The tree shop lay over "Level complete!" with the next-level button still to be pressed around
// it, and the chapter end let the win card's "+25" show through.
TEST_P(ScreenTapThroughTest, NothingOverTheWinCardLetsItsButtonsBePressed) {
    Load();
    Win();
    GameObject* hudButtons[] = {ScreenTour::Named("PauseButton"), ScreenTour::Named("GearButton")};
    ExpectOnlyTopTakesTaps("win card over the level", {hudButtons[0], hudButtons[1]}, Over::TheLevel);

    auto& win = The<Levels::WinCardScreen>();
    Tap("ShopOpenButton");
    auto& shop = The<Levels::ShopScreen>();
    ASSERT_EQ(Screens().Top(), &shop);
    EXPECT_EQ(Screens().Depth(), 2u);
    ExpectOnlyTopTakesTaps("shop over the win card", {shop.Panel()});
    Esc();
    EXPECT_EQ(Screens().Top(), &win);
    // The card stays on Esc: only its buttons leave it, so Esc opens the pause menu over it.
    Esc();
    EXPECT_EQ(Screens().Top(), &The<Levels::PauseScreen>());
    ExpectOnlyTopTakesTaps("pause menu over the win card", {});
    Esc();
    EXPECT_EQ(Screens().Top(), &win);

    auto* levels = Runtime::FindObjectOfType<LevelManager>();
    ASSERT_TRUE(levels->onChapterEnd && levels->onChapterEnd());
    Seconds(0.5);
    ASSERT_EQ(Screens().Top(), &The<Levels::ChapterEndScreen>());
    ExpectOnlyTopTakesTaps("chapter end over the win card", {});
    Esc();
    EXPECT_EQ(Screens().Top(), &win);

    // A win that completes a picture opens the puzzle over the card.
    auto& puzzle = The<Levels::PuzzleCardScreen>();
    puzzle.Root()->SetActive(true);
    Seconds(0.5);
    ASSERT_EQ(Screens().Top(), &puzzle);
    ExpectOnlyTopTakesTaps("puzzle over the win card", {hudButtons[0], hudButtons[1]});
    Esc();
    EXPECT_EQ(Screens().Top(), &The<Levels::PauseScreen>());
    Esc();
    EXPECT_EQ(Screens().Top(), &puzzle);
    EXPECT_EQ(Screens().Depth(), 2u);
}

TEST_P(ScreenTapThroughTest, TheFailCardIsTheOnlyThingThatTakesATap) {
    Load();
    GameManagement::GameManager::SetState(
        std::make_unique<LevelLoseState>(Testing::PlayedLevel(), 0.1f, 0.2f, "poison"));
    Seconds(1.5);
    ASSERT_EQ(Screens().Top(), &The<Levels::FailCardScreen>());
    ExpectOnlyTopTakesTaps("fail card over the level",
                           {ScreenTour::Named("PauseButton"), ScreenTour::Named("GearButton")}, Over::TheLevel);
    Tap("TryAgainButton");
    Seconds(1.0);
    EXPECT_TRUE(Screens().Empty());  // a new attempt: the card went with the old scene
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenTapThroughTest, ::testing::Values(Shape{540, 960}, Shape{1080, 2400}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
