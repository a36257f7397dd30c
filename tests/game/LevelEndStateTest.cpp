/*
 * Checks what winning and losing a level do to stored progress, coins, seeds, the flower and the
 * screens. Each test loads a small hand-built scene, taps into digging, sets up wallet, flags or
 * stored values, and then switches to the win or lose state directly instead of playing the level
 * out. What happens on entering the state is checked at once, and the delayed parts by stepping
 * time to just before and just after they are due. Leaving through RestartLevel or OpenNextLevel
 * then shows what survives into the next scene.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/StoredSettings.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "economy/FlowerUnlockData.h"
#include "economy/SeedManager.h"
#include "game/DiggingState.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "platform/Analytics.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "tree/FlowerPotAnimationHandler.h"
#include "tree/WinConfetti.h"
#include "roots/WaterIncreaser.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::GameManagement;
using CoreFramework::CoinManager;

namespace {
class LevelEndStateTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        info = std::make_shared<LevelsInfo>();
        info->levels = {{1}, {2}};
        // Both scenes use the same builder, so a reload or a move to the next level creates every
        // object afresh and points the level context at the new ones.
        for (int n : {1, 2}) Runtime::RegisterScene("Scene" + std::to_string(n), [this](Scene& s) { Build(s); });
        analytics = std::make_shared<RecordingAnalytics>();
        Analytics::SetBackend(analytics);
    }
    void TearDown() override {
        Analytics::SetBackend(nullptr);
        GameTest::TearDown();
    }
    /// Progression events of one status, by name.
    std::vector<std::string> Progressions(ProgressionStatus status) {
        std::vector<std::string> out;
        // Design events land in the same list, so the kind is checked before the status.
        for (const auto& e : analytics->events)
            if (e.kind == AnalyticsEvent::Kind::Progression && e.status == status) out.push_back(e.name);
        return out;
    }
    std::shared_ptr<RecordingAnalytics> analytics;
    void Build(Scene& s) {
        // The spine comes first: the lookups of FlowerPot and Canvas below need the objects it
        // creates.
        Levels::LevelSceneBuilder::BuildSpine(s, info);
        GameObject* potObj = Runtime::Find("FlowerPot");
        potObj->GetComponent<FlowerPotAnimationHandler>()->Configure(potObj->AddComponent<MeshRenderer>());
        GameObject* label = s.CreateObject("CoinLabel");
        Transform& canvas = Runtime::Find("Canvas")->GetTransform();
        label->GetTransform().SetParent(canvas.Find("WinScreen"), false);
        label->AddComponent<Text>()->SetText("+0");
        auto* element = label->AddComponent<UIElement>("coinUI");
        // Registering the element is what lets Label() find it by the name "coinUI".
        canvas.GetGameObject().GetComponent<UIManager>()->uiElements.push_back(element);
        GameObject* counter = s.CreateObject("Counter");
        counter->AddComponent<Text>();
        counter->AddComponent<CoreFramework::CoinUI>(Testing::PlayedLevel());
        Testing::PlayedLevel().coins.Set(s.CreateObject("CoinManager")->AddComponent<CoinManager>());
        GameObject* confetti = s.CreateObject("WinConfetti");
        confetti->AddComponent<ParticleEffect>();
        confetti->AddComponent<CoreFramework::WinConfetti>();
        auto* pot = s.CreateObject("PotWater")->AddComponent<WaterIncreaser>(Testing::PlayedLevel());
        Testing::PlayedLevel().water.Set(pot);
        pot->_line = s.CreateObject("Line")->AddComponent<Engine::Image>();
        // The flower beside the tree, which a normal level's win grows.
        Testing::PlayedLevel().flowers.Set(
            s.CreateObject("Flowers")->AddComponent<FlowerUnlockData>(Testing::PlayedLevel()));
    }
    /// Loads the level and taps into the digging state.
    void StartDigging(const std::string& scene = "Scene1") {
        Runtime::LoadSceneNow(scene);
        Step();
        // With no stored level the start state waits for this tap. With one it also switches by
        // itself after about half a second, even if the tap came first.
        TapNow({100, 100});
        Step(2);
        ASSERT_NE(dynamic_cast<DiggingState*>(GameManager::CurrentState()), nullptr);
    }
    Text* Label() { return Testing::PlayedLevel().ui->GetUIElement("coinUI")->GetGameObject().GetComponent<Text>(); }
    ScreenCode Screen() { return Testing::PlayedLevel().ui->CurrentScreen(); }
    CoinManager& Wallet() { return *Testing::PlayedLevel().coins; }
    LevelManager& Levels() { return *Testing::PlayedLevel().levels; }

    std::shared_ptr<LevelsInfo> info;
};
}  // namespace

TEST_F(LevelEndStateTest, AWinRecordsCoinsAndProgressAtOnceShowsTheScreenAfterASecondAndSavesLateCoinsToo) {
    PreferenceStore::SetInt("coins", 40);
    StartDigging();
    // These coins are on top of the 40 stored, so the wallet holds 55 and the win label must show
    // only the 15.
    Wallet().AddCoins(15, false);
    Testing::PlayedLevel().seeds.Get()->isFirstUnlocked = true;  // a seed collected in this level

    GameManager::SetState(std::make_unique<LevelWinState>(Testing::PlayedLevel(), 0, 1));
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isLevelFinished);
    EXPECT_EQ(Runtime::Find("WinConfetti")->GetComponent<ParticleEffect>()->PlayCount(), 1);  // never played before
    // With nothing stored the run begins at level 1, so the win stores 2. The level in memory
    // stays 1 until the next scene loads, which is why the analytics event below still names Level
    // 1.
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    EXPECT_EQ(CoreFramework::StoredSettings::WithoutBonusLevelIndex(), 1);
    EXPECT_EQ(PreferenceStore::GetInt("FirstSeedUnlock", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("FlowerCount", 0), 1);  // the flower grew a stage
    // Written with the level advance: a game killed on the win screen keeps this win's coins.
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 55);
    // The level just won, although "currentLevel" already holds the next one.
    EXPECT_EQ(Progressions(ProgressionStatus::Complete), std::vector<std::string>{"Level 1"});

    // 0.95 s and then 1.05 s after the win, either side of the 1 s delay passed to the state.
    StepSeconds(0.95);
    EXPECT_EQ(Screen(), ScreenCode::GamePlay);
    EXPECT_EQ(Label()->GetText(), "+0");
    StepSeconds(0.1);
    EXPECT_EQ(Screen(), ScreenCode::LevelEndWin);
    EXPECT_EQ(Label()->GetText(), "+15");  // what this level added, not a fixed figure
    EXPECT_EQ(Wallet().TotalCoins(), 55);  // the label adds nothing

    // The store already holds 55 from the win. OpenNextLevel has to write the extra 5 itself, so
    // 60 is checked before the step that changes the scene. Wallet() afterwards means the
    // CoinManager built for Scene2.
    Wallet().AddCoins(5, false);  // a fruit coin landing on the win screen
    Levels().OpenNextLevel();
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 60);
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
    EXPECT_EQ(Wallet().TotalCoins(), 60);
}

TEST_F(LevelEndStateTest, ABonusWinSkipsSeedsAndTheNormalLevelCountAndRestoresCollapse) {
    StartDigging();
    // Set after the scene has loaded and before the win state is entered, because entering it
    // clears isBonusLevel at once.
    Testing::PlayedLevel().flags.isBonusLevel = true;
    Testing::PlayedLevel().flags.willCollapse = false;
    Testing::PlayedLevel().seeds.Get()->isFirstUnlocked = true;
    // Starting values other than zero make an unwanted reset visible as well as an unwanted
    // increase.
    PreferenceStore::SetInt("WithoutBonusLevelIndex", 3);
    PreferenceStore::SetInt("FlowerTypeCount", 2);
    PreferenceStore::SetInt("FlowerCount", 1);
    PreferenceStore::SetInt("SecondSeedUnlock", 0);

    GameManager::SetState(std::make_unique<LevelWinState>(Testing::PlayedLevel(), 0, 1));
    EXPECT_FALSE(Testing::PlayedLevel().flags.isBonusLevel);
    EXPECT_EQ(PreferenceStore::GetInt("FirstSeedUnlock", 0), 0);
    EXPECT_EQ(PreferenceStore::GetInt("SecondSeedUnlock", 0), 0);
    EXPECT_EQ(PreferenceStore::GetInt("FlowerTypeCount", 0), 2);
    EXPECT_EQ(PreferenceStore::GetInt("FlowerCount", 0), 1);
    EXPECT_EQ(CoreFramework::StoredSettings::WithoutBonusLevelIndex(), 3);
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);  // the level still advances
    EXPECT_FALSE(Testing::PlayedLevel().flags.willCollapse);
    // No step follows: willCollapse must be true again by the time this call returns, while the
    // win itself left it false.
    Levels().RestartLevel();
    EXPECT_TRUE(Testing::PlayedLevel().flags.willCollapse);
}

// A replay from the level map still grew the flower, stored its seed and counted a won level:
// it pays its coins and moves nothing else of the run.
TEST_F(LevelEndStateTest, AReplayedWinPaysItsCoinsAndMovesNothingOfTheRun) {
    // The run already stands at level 2 when level 1 is replayed, so a win that wrongly advanced
    // progress would show up in the stored values below.
    PreferenceStore::SetInt("currentLevel", 2);
    PreferenceStore::SetInt("coins", 40);
    PreferenceStore::SetInt("WithoutBonusLevelIndex", 5);
    PreferenceStore::SetInt("FlowerTypeCount", 2);
    PreferenceStore::SetInt("FlowerCount", 1);
    PreferenceStore::SetInt("FirstSeedUnlock", 1);
    PreferenceStore::SetInt("SecondSeedUnlock", 1);
    // Must come before StartDigging loads the scene; the assertion after it confirms that the new
    // LevelManager took up the replay.
    LevelManager::PlayNextAsReplay(1, false);
    StartDigging();
    ASSERT_TRUE(Levels().IsReplaying());
    // If it were still pending, that switch would put a digging state in place of the win state
    // during the 1.1 s wait below.
    StepSeconds(0.6);  // past the start's own switch into digging, which a stored level schedules
    Wallet().AddCoins(15, false);
    // The first two seeds are already stored as unlocked, so only the third can reveal a seed
    // saved by mistake.
    Testing::PlayedLevel().seeds.Get()->isThirdUnlocked = true;  // the seed of the replayed level

    GameManager::SetState(std::make_unique<LevelWinState>(Testing::PlayedLevel(), 0, 1));
    StepSeconds(1.1);
    EXPECT_EQ(Screen(), ScreenCode::LevelEndWin);
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 55);
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);
    EXPECT_EQ(CoreFramework::StoredSettings::WithoutBonusLevelIndex(), 5);
    EXPECT_EQ(PreferenceStore::GetInt("FlowerTypeCount", 0), 2);
    EXPECT_EQ(PreferenceStore::GetInt("FlowerCount", 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt("ThirdSeedUnlock", 0), 0);
    Levels().OpenNextLevel();
    Step();
    EXPECT_EQ(CoreFramework::StoredSettings::WithoutBonusLevelIndex(), 5);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene2");
}

TEST_F(LevelEndStateTest, ALossHidesTheMarkerShowsTheFailScreenAfterASecondAndKeepsNothing) {
    PreferenceStore::SetInt("coins", 40);
    StartDigging();
    Wallet().AddCoins(15, false);
    Testing::PlayedLevel().seeds.Get()->isFirstUnlocked = true;
    // Fetched before the loss, so that the same marker object can be checked after the state has
    // hidden it.
    GameObject* line = &Testing::PlayedLevel().water.Get()->_line->GetGameObject();
    // Cleared so that its return to true after RestartLevel can be seen.
    Testing::PlayedLevel().flags.willCollapse = false;

    auto* pot = Testing::PlayedLevel().pot.Get();
    // The fade-in is due at 0.5 + 0.2 = 0.7 s after the loss. The checks at 0.68 s and 0.78 s fall
    // either side of it, and those at 0.95 s and 1.05 s either side of the fail screen.
    pot->totalTime = 0.2f;  // the length of the root's last effect
    // Lets the fade-out finish, so that any alpha above zero later comes from the loss.
    StepSeconds(1.0);
    ASSERT_EQ(pot->Alpha(), 0);  // faded out when digging began

    GameManager::SetState(std::make_unique<LevelLoseState>(Testing::PlayedLevel(), 2.4f, 2));
    EXPECT_FALSE(line->ActiveSelf());
    EXPECT_EQ(Progressions(ProgressionStatus::Fail), std::vector<std::string>{"Level 1"});
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isLevelFinished);
    StepSeconds(0.68);
    EXPECT_EQ(pot->Alpha(), 0);  // the fade-in is asked for at 0.5 s and waits totalTime first
    StepSeconds(0.1);
    EXPECT_GT(pot->Alpha(), 0);
    StepSeconds(0.17);
    EXPECT_EQ(Screen(), ScreenCode::GamePlay);  // fixed 1 s, whatever the delays passed
    StepSeconds(0.1);
    EXPECT_EQ(Screen(), ScreenCode::LevelEndFail);
    StepSeconds(1.0);
    EXPECT_EQ(pot->Alpha(), 1);

    Levels().RestartLevel();
    EXPECT_TRUE(Testing::PlayedLevel().flags.willCollapse);  // the exit ran before the reload
    Step();
    EXPECT_EQ(Runtime::ActiveScene().Name(), "Scene1");
    // The test began without this key and a loss must not create it. The 15 coins were never
    // stored either, so the reloaded wallet is back at 40.
    EXPECT_FALSE(PreferenceStore::HasKey("currentLevel"));
    EXPECT_EQ(PreferenceStore::GetInt("FirstSeedUnlock", 0), 0);
    EXPECT_EQ(Wallet().TotalCoins(), 40);
}
