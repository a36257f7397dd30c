/*
 * Checks bonus levels, where touched coins fly to the counter and pay one each. LoadLevel builds a
 * small scene with a camera, a counter, an icon and ten coins, with or without a BonusCoinManager.
 * The presence of that manager is what sets the level's flags. The second test sends overlapping
 * flights and follows the wallet, the coin objects and the stored count.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "economy/BonusCoinManager.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CircleCollider.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

using namespace Engine;
using CoreFramework::CoinManager;
using Orvane::Maplewick::BonusCoinManager;

namespace {
class BonusCoinManagerTest : public Testing::GameTest {
protected:
    // Loads the scene but does not step, so that a test can read the flags before the first frame.
    // Tests that need a running level call Step themselves.
    void LoadLevel(bool bonus) {
        Runtime::RegisterScene("Coins", [bonus](Scene& s) {
            auto& level = *s.CreateObject("Level")->AddComponent<CoreFramework::LevelContext>();
            GameObject* cam = s.CreateObject("Main Camera");
            cam->SetTag(Camera::kMainCameraTag);
            cam->GetTransform().SetPosition({0, 0, -14});
            cam->AddComponent<Camera>();
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* counter = s.CreateObject("Counter");
            counter->GetTransform().SetParent(&canvas->GetTransform(), false);
            counter->AddComponent<Text>();
            counter->AddComponent<CoreFramework::CoinUI>(level);
            GameObject* icon = s.CreateObject("CoinIcon");
            icon->GetTransform().SetParent(&canvas->GetTransform(), false);
            auto* rect = icon->AddComponent<RectTransform>();
            rect->SetAnchors({1, 1}, {1, 1});
            rect->SetSize({60, 60});
            level.coins.Set(s.CreateObject("CoinManager")->AddComponent<CoinManager>());
            if (bonus) {
                auto* b = s.CreateObject("Bonus")->AddComponent<BonusCoinManager>(level);
                // The level must know both managers, since the tests reach them through
                // PlayedLevel.
                level.bonusCoins.Set(b);
                b->Configure({icon->AddComponent<Image>()});
            }
            for (int i = 0; i < 10; ++i) {
                GameObject* coin = s.CreateObject("Coin");
                // Spreads the coins along one row, from x = -2 for i = 0 to x = 2.5 for i = 9.
                coin->GetTransform().SetPosition({0.5f * static_cast<float>(i) - 2, -3, 0});
                coin->AddComponent<CircleCollider>()->SetIsTrigger(true);
            }
        });
        Runtime::LoadSceneNow("Coins");
    }
};
}  // namespace

TEST_F(BonusCoinManagerTest, OnlyALevelWithTheManagerIsABonusLevelFromItsFirstFrame) {
    LoadLevel(false);
    Step();
    EXPECT_FALSE(Testing::PlayedLevel().flags.isBonusLevel);
    EXPECT_TRUE(Testing::PlayedLevel().flags.willCollapse);
    // Clears the plain level first, so the flags read next come from the second load alone.
    Runtime::Reset();
    LoadLevel(true);
    EXPECT_TRUE(Testing::PlayedLevel().flags.isBonusLevel);
    EXPECT_FALSE(Testing::PlayedLevel().flags.willCollapse);
}

// Ten touched coins pay exactly ten, one as each coin's scale-down ends; every coin ends its
// flight hidden with its collider as it was.
TEST_F(BonusCoinManagerTest, TenCoinsRaiseTheTotalByExactlyTen) {
    // With 7 stored and ten coins worth one each, the total must end at 17.
    PreferenceStore::SetInt("coins", 7);
    LoadLevel(true);
    Step();
    auto& wallet = *Testing::PlayedLevel().coins;
    std::vector<CircleCollider*> coins = Runtime::FindObjectsOfType<CircleCollider>();
    ASSERT_EQ(coins.size(), 10u);
    for (CircleCollider* c : coins) {
        Testing::PlayedLevel().bonusCoins->MoveBonusCoinToUI(*c);
        // Three steps between touches make the flights overlap. A manager that tracked a single
        // flight would lose coins here and miss the total.
        Step(3);
    }
    EXPECT_LT(wallet.TotalCoins(), 17);  // the first coins are still flying
    StepSeconds(1.0);
    EXPECT_EQ(wallet.TotalCoins(), 17);
    for (CircleCollider* c : coins) {
        EXPECT_FALSE(c->GetGameObject().ActiveSelf());
        // The flight hides the object and leaves the collider's own switch on, so these are two
        // separate checks.
        EXPECT_TRUE(c->Enabled());
    }
    // The wallet holds 17 by now while the store still has 7, so leaving the level early would
    // lose the ten coins.
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 7);  // written only when the win is left
}
