#include <gtest/gtest.h>

#include "OutcomeLevel.h"
#include "core/LevelManager.h"
#include "core/UIElement.h"
#include "game/DiggingState.h"
#include "game/EndLevelMiniGame.h"
#include "game/LevelWinState.h"
#include "game/MiniGameState.h"
#include "roots/InputController.h"
#include "input/MaxDistanceSetter.h"
#include "platform/Text.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::Enums::LiquidType;
using Orvane::Maplewick::GameManagement::TreeManager;

namespace {

// From the root's first sip of finishing water to the win screen, in a small level: a root, a
// finishing pool below it, the tree with three fruit, the steering input and a win screen
// with its coin label.
class MiniGameFlowTest : public Testing::OutcomeLevelTest {
protected:
    static constexpr float kBlendDelay = 0.5f;

    void SetUp() override {
        OutcomeLevelTest::SetUp();
        info->levels = {{1}, {1}};
        content = [this](Scene& s) {
            root = AddRoot(s, {0, -1, 0});
            AddPool(s, LiquidType::FinishWater, {0, -4, 0}, 0.8f);
            Levels::TreeDefinition tree;
            tree.fruit = {{{-1, 2.5f}, 4}, {{0, 3}, 4}, {{1, 2.5f}, 4}};
            Levels::LevelSceneBuilder::BuildTree(s, Testing::PlayedLevel(), tree, Levels::PotDefinition{});
            Runtime::Find("CameraManager")->GetComponent<CameraManager>()->blendDelayTime = kBlendDelay;

            Runtime::Find("CoinIcon")->SetTag("StartCoin");  // where the fruit coins fly
            Transform& canvas = Runtime::Find("Canvas")->GetTransform();
            GameObject* label = s.CreateObject("WinCoins");
            label->GetTransform().SetParent(canvas.Find("WinScreen"), false);
            label->AddComponent<Text>()->SetText("+0");
            auto* element = label->AddComponent<UIElement>("coinUI");
            canvas.GetGameObject().GetComponent<UIManager>()->uiElements.push_back(element);
        };
    }

    void Tap() {
        TapNow({270, 700});
        Step();
    }
    CameraManager& Cameras() { return *Testing::PlayedLevel().cameras; }
    size_t FruitLeft() { return Testing::PlayedLevel().tree.Get()->fruitList.size(); }
    CoreFramework::CoinManager& Wallet() { return *Testing::PlayedLevel().coins; }

    Root root{};
};

}  // namespace

TEST_F(MiniGameFlowTest, FinishingWaterLeadsThroughTheGrownTreeAndThreeTapsToTheWinScreen) {
    PreferenceStore::SetInt("coins", 20);
    Play();
    ASSERT_TRUE(In<GameManagement::DiggingState>());
    Tap();
    EXPECT_EQ(FruitLeft(), 3u);  // taps while digging never reach the fruit

    root.head->GetTransform().SetPosition({0, -4, 0});  // the tip reaches the finishing pool
    Step(3);
    ASSERT_TRUE(In<MiniGameState>());
    const double entry = Now();
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMovementFree);

    StepSeconds(1.1);
    EXPECT_EQ(Cameras().LastCode(), CameraCode::Minigame);
    Tap();
    EXPECT_EQ(FruitLeft(), 3u);  // the tree is still growing: taps are not let through yet
    StepSeconds(entry + kBlendDelay + 3.25 - Now());
    ASSERT_TRUE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    EXPECT_FLOAT_EQ(Testing::PlayedLevel().tree.Get()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Testing::PlayedLevel().tree.Get()->_treeGrowEffect->PlayCount(), 1);

    for (size_t left : {2u, 1u}) {
        Tap();
        EXPECT_EQ(FruitLeft(), left);
        EXPECT_TRUE(In<MiniGameState>());
        StepSeconds(0.3);
    }
    Tap();
    EXPECT_EQ(FruitLeft(), 0u);
    ASSERT_TRUE(In<LevelWinState>());
    EXPECT_FALSE(Testing::PlayedLevel().flags.isMiniGamePlayable);
    EXPECT_EQ(PreferenceStore::GetInt("currentLevel", 0), 2);

    StepSeconds(1.05);
    EXPECT_EQ(CurrentScreen(), ScreenCode::LevelEndWin);
    auto* label = Testing::PlayedLevel().ui->GetUIElement("coinUI");
    EXPECT_EQ(label->GetGameObject().GetComponent<Text>()->GetText(), "+15");  // the coins this level added
    EXPECT_EQ(Wallet().TotalCoins(), 35);                                      // three coins of 5 have landed
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 35);                        // and are saved with the win screen

    Testing::PlayedLevel().levels->OpenNextLevel();
    Step();
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 35);
}
