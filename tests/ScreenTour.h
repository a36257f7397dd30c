#pragma once
// Walks a player's way through the game's screens over a real shipped level and hands what each
// one draws to a check: the level's start, digging, the pause menu, settings, the level map, the
// chapter end, the tree shop, the win screen and the fail screen. Checks of every text on every
// screen (contrast, fit) read the draw list the game itself builds, so a new label on any of
// these screens is checked without being listed anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "game/GameManager.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/SceneDrawCollector.h"
#include "platform/ScriptedInput.h"
#include "ui/FeedBackManager.h"
#include "core/FeedbackType.h"
#include "core/ScreenStack.h"
#include "levels/screens/ChapterEndScreen.h"
#include "levels/screens/LevelMapScreen.h"
#include "levels/screens/PauseScreen.h"
#include "levels/screens/SettingsScreen.h"

namespace Testing {

class ScreenTour {
public:
    using Check = std::function<void(const std::string& screen, const Engine::DrawList& list)>;

    /// Plays the tour on level `level` of the shipped content (the harness's runtime and
    /// preferences must be fresh), calling `check` once per screen.
    static void Visit(Engine::ScriptedInput& input, const Check& check, int level = 1) {
        ASSERT_TRUE(Maplewick::App::RegisterGameScenes(MAPLEWICK_CONTENT_DIR));
        Engine::PreferenceStore::SetInt("currentLevel", level);
        Engine::Screen::SetSize(540, 960);
        Engine::SceneDrawCollector collector;
        Engine::DrawList list;
        auto look = [&](const std::string& screen, double wait = 1.5) {
            Seconds(wait);  // past every fade and pop
            collector.Collect(list, {540, 960});
            SCOPED_TRACE(screen);
            check(screen, list);
        };
        auto load = [&] {
            ASSERT_TRUE(Engine::Runtime::LoadSceneNow("Scene" + std::to_string(level)));
            Seconds(0.2);
        };
        load();
        look("start");
        // Cards of the level's start go at a tap each; then the level is underway.
        auto start = [&] {
            for (int i = 0; i < 3; ++i) {
                input.Tap(Engine::GameTime::Time(), {270, 700});
                Seconds(0.6);
            }
        };
        start();
        look("digging");
        // The words that float up as the level goes, each while it is fully shown.
        for (auto kind : {CoreFramework::FeedbackType::Good, CoreFramework::FeedbackType::VeryGood,
                          CoreFramework::FeedbackType::Fail, CoreFramework::FeedbackType::Win}) {
            if (auto* feedback = Testing::PlayedLevel().feedback.Get()) feedback->ShowAndHideText(kind);
            look(std::string("feedback ") + CoreFramework::FeedbackTypeName(kind), 0.4);
            Seconds(3);
        }
        namespace Levels = Orvane::Maplewick::Levels;
        auto* screens = Testing::PlayedLevel().screens.Get();
        ASSERT_NE(screens, nullptr);
        screens->Push(*screens->Find<Levels::PauseScreen>());
        look("pause");
        for (Orvane::Maplewick::Screen* panel : std::initializer_list<Orvane::Maplewick::Screen*>{
                 screens->Find<Levels::SettingsScreen>(), screens->Find<Levels::LevelMapScreen>(),
                 screens->Find<Levels::ChapterEndScreen>()}) {
            ASSERT_NE(panel, nullptr);
            screens->Replace(*panel);
            look(panel->Root()->Name());
        }
        // Every page of the map after the first: the later chapters and the endless garden.
        screens->Replace(*screens->Find<Levels::LevelMapScreen>());
        if (auto* map = screens->Find<Levels::LevelMapScreen>()->Map()) {
            for (int page = 1;; ++page) {
                map->ShowPage(page);
                if (map->ShownPage() != page) break;
                look("LevelMap page " + std::to_string(page + 1));
            }
        }
        screens->Clear();
        load();
        Engine::GameObject* shopButton = Named("ShopOpenButton");
        ASSERT_NE(shopButton, nullptr);
        auto* button = shopButton->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
        look("shop");
        load();
        start();
        Orvane::Maplewick::GameManagement::GameManager::SetState(
            std::make_unique<Orvane::Maplewick::LevelWinState>(Testing::PlayedLevel(), 0, 1));
        Seconds(1.5);
        look("win");
        Engine::PreferenceStore::SetInt("currentLevel", level);
        load();
        start();
        Orvane::Maplewick::GameManagement::GameManager::SetState(
            std::make_unique<Orvane::Maplewick::LevelLoseState>(Testing::PlayedLevel(), 0.1f, 0.2f, "poison"));
        look("fail");
    }

    static Engine::GameObject* Named(const std::string& name) {
        for (auto& obj : Engine::Runtime::ActiveScene().Objects())
            if (obj->Name() == name) return obj.get();
        return nullptr;
    }

private:
    static void Seconds(double seconds) {
        const double end = Engine::GameTime::UnscaledTime() + seconds;
        while (Engine::GameTime::UnscaledTime() + 1e-9 < end) Engine::Runtime::Step(1.0f / 60.0f);
    }
};

}  // namespace Testing
