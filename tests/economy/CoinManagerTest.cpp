/*
 * Checks the coin wallet, its counter and the coins that fly to it. LoadLevel builds a scene in
 * which CoinManager reads the stored count and CoinUI shows it. From there three numbers can
 * differ: the total in memory, the stored count, and the text on screen, which lags behind while
 * it counts. The tests move them apart on purpose and check when each one catches up. Timed tests
 * step through the pause, the count and the flight, so their step lengths depend on those
 * durations.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CircleCollider.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

using namespace Engine;
using CoreFramework::CoinManager;
using CoreFramework::CoinUI;

namespace {
class CoinManagerTest : public Testing::GameTest {
protected:
    // Can be called again in a test to play a reload: the scene is built anew and the wallet reads
    // the store again. Set the stored count before the call, as later changes to the store do not
    // reach a wallet that is already running.
    void LoadLevel() {
        Runtime::RegisterScene("Wallet", [](Scene& s) {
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
            counter->AddComponent<CoinUI>(level);
            GameObject* icon = s.CreateObject("CoinIcon");
            icon->GetTransform().SetParent(&canvas->GetTransform(), false);
            auto* rect = icon->AddComponent<RectTransform>();
            rect->SetAnchors({1, 1}, {1, 1});  // top right corner
            rect->SetSize({60, 60});
            rect->SetAnchoredPosition({-50, -50});

            auto* wallet = s.CreateObject("CoinManager")->AddComponent<CoinManager>();
            level.coins.Set(wallet);
            wallet->_coinImage = icon->AddComponent<Image>();
            // The template adds nothing to the coin object, as these tests look only at its
            // position and active state.
            wallet->_coinTemplate = {"Coin", [](GameObject&) {}};
        });
        Runtime::LoadSceneNow("Wallet");
        Step();
        // Both pointers are fetched again on each load, because those from an earlier load belong
        // to the scene that was replaced.
        wallet = &*Testing::PlayedLevel().coins;
        counter = wallet->coinUI;
    }
    CoinManager* wallet = nullptr;
    CoinUI* counter = nullptr;
};
}  // namespace

TEST_F(CoinManagerTest, AFreshInstallStartsAtZeroAndAStoredCountIsShown) {
    LoadLevel();
    EXPECT_EQ(wallet->TotalCoins(), 0);
    EXPECT_EQ(counter->Text(), "0");

    PreferenceStore::SetInt("coins", 42);
    LoadLevel();
    EXPECT_EQ(wallet->TotalCoins(), 42);
    EXPECT_EQ(counter->Text(), "42");
}

TEST_F(CoinManagerTest, AddingWritesOnlyWhenAskedAndSavingFoldsTheCache) {
    PreferenceStore::SetInt("coins", 10);
    LoadLevel();
    wallet->AddCoins(7, false);
    EXPECT_EQ(wallet->TotalCoins(), 17);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 10);
    // The write stores the whole total, not just this addition: 10 + 7 + 7 = 24, with the 7 that
    // was held back before.
    wallet->AddCoins(7, true);
    EXPECT_EQ(wallet->TotalCoins(), 24);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 24);
    EXPECT_EQ(wallet->coinsInCache, 0);

    wallet->coinsInCache = 3;
    // Folds the 3 cached coins into the total, 24 + 3 = 27, but leaves the store at 24. SaveCoins
    // below adds the 2 set after it, 27 + 2 = 29, and does write; 32 would mean the 3 had been
    // counted twice.
    wallet->TempSaveCoins();
    EXPECT_EQ(wallet->TotalCoins(), 27);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 24);
    wallet->coinsInCache = 2;
    wallet->SaveCoins();
    EXPECT_EQ(wallet->TotalCoins(), 29);
    EXPECT_EQ(wallet->coinsInCache, 0);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 29);
}

TEST_F(CoinManagerTest, SpendingNeedsStrictlyMoreThanTheAmount) {
    PreferenceStore::SetInt("coins", 10);
    LoadLevel();
    // Having exactly the amount is not enough, so spending can never bring the wallet down to 0:
    // with 10 coins the largest price that passes is 9.
    EXPECT_FALSE(wallet->HasCoins(10));
    EXPECT_TRUE(wallet->HasCoins(9));

    wallet->ReduceCoin(10);
    EXPECT_EQ(wallet->TotalCoins(), 10);
    EXPECT_EQ(log.Count("Doesnt have enough money! Returning.", LogLevel::Warning), 1);
    wallet->ReduceCoin(11);
    EXPECT_EQ(wallet->TotalCoins(), 10);

    PreferenceStore::SetInt("coins", 999);  // proves the refusal wrote nothing and the spend writes
    wallet->ReduceCoin(9);
    // 10 - 9 = 1 comes from the total in memory. A wallet that read the store again would have
    // reached 990.
    EXPECT_EQ(wallet->TotalCoins(), 1);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 1);
}

TEST_F(CoinManagerTest, TheCounterPausesThenCountsUpAndEndsOnTheNewValue) {
    PreferenceStore::SetInt("coins", 100);
    LoadLevel();
    wallet->AddCoins(60, false);
    // Counts from 100 to 160 in 0.5 s after the 0.1 s pause, so it ends about 0.6 s from here. The
    // checks fall at 0.09, 0.14, 0.39 and 0.69 s. At an even pace the second would show about 105
    // and the third about 135, which is why the limits are wide.
    wallet->UpdateUI(0.5f);
    StepSeconds(0.09);
    EXPECT_EQ(counter->Text(), "100");  // the 0.1 s pause
    StepSeconds(0.05);
    int first = std::stoi(counter->Text());
    EXPECT_GE(first, 100);
    EXPECT_LT(first, 110);
    StepSeconds(0.25);
    int middle = std::stoi(counter->Text());
    EXPECT_GT(middle, first);
    EXPECT_LT(middle, 160);
    StepSeconds(0.3);
    EXPECT_EQ(counter->Text(), "160");
}

TEST_F(CoinManagerTest, CountingDownAndAZeroDurationBothLandExactly) {
    PreferenceStore::SetInt("coins", 50);
    LoadLevel();
    counter->UpdateCoins(20, 0.2f);  // counting down passes through the values in between
    // The pause takes the first 0.1 s, so this is halfway through the 0.2 s count, near 35 at an
    // even pace. The next 0.2 s reach past its end at 0.3 s.
    StepSeconds(0.2);
    int mid = std::stoi(counter->Text());
    EXPECT_LE(mid, 50);
    EXPECT_GT(mid, 20);
    StepSeconds(0.2);
    EXPECT_EQ(counter->Text(), "20");

    counter->UpdateCoins(75, 0);
    // A zero duration skips the counting but not the pause, so 0.12 s are needed before the new
    // value shows.
    StepSeconds(0.12);
    EXPECT_EQ(counter->Text(), "75");
}

TEST_F(CoinManagerTest, ACounterShowingSomethingElseThanANumberIsAnError) {
    LoadLevel();
    counter->SetText("lots");
    // UpdateCoins starts from the number on the label, so a text that does not parse has no
    // starting value and throws.
    EXPECT_THROW(counter->UpdateCoins(5, 0.1f), EngineError);
}

TEST_F(CoinManagerTest, CoinsEarnedInALevelAreGoneWhenTheSceneIsLoadedAgainWithoutSaving) {
    PreferenceStore::SetInt("coins", 5);
    LoadLevel();
    wallet->AddCoins(25, false);
    LoadLevel();
    // The total had reached 30 in memory, but AddCoins was told not to write, so the reload finds
    // the stored 5.
    EXPECT_EQ(wallet->TotalCoins(), 5);
}

namespace {
Collider& Worm(Vec3 at) {
    GameObject* worm = Runtime::CreateObject("Worm");
    worm->GetTransform().SetPosition(at);
    auto* col = worm->AddComponent<CircleCollider>();
    col->SetIsTrigger(true);
    return *col;
}
}  // namespace

TEST_F(CoinManagerTest, AWormCoinFliesUnderTheIconAndPaysFiveWhenItShrinksNearTheEnd) {
    PreferenceStore::SetInt("coins", 20);
    LoadLevel();
    wallet->MoveCoinToUI(Worm({1, -3, 0}));
    GameObject* coin = wallet->InstantiatedCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetTransform().Position(), Vec3(1, -3, 0));

    // The sequence's in-cubic easing puts the 0.6 s end of the shrink at about 0.70 s of real time.
    StepSeconds(0.66);
    // The two checks enclose the payment: at 0.66 s nothing has been paid, at 0.72 s all five
    // coins have been paid and the coin is hidden. A change to the flight's length or easing moves
    // this moment and breaks one of them.
    EXPECT_EQ(wallet->TotalCoins(), 20);
    EXPECT_TRUE(coin->ActiveSelf());
    StepSeconds(0.06);
    EXPECT_EQ(wallet->TotalCoins(), 25);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(counter->Text(), "20");  // the counter pauses 0.1 s before counting
    StepSeconds(0.1);

    Camera* cam = Camera::Main();
    // The coin lives in the world and the icon on the canvas, so both are compared in screen
    // coordinates. The coin can be measured although it is hidden, as its transform stays.
    Vec3 onScreen = cam->WorldToScreenPoint(coin->GetTransform().Position());
    Vec2 icon = RectTransform::ScreenRectOf(wallet->_coinImage->GetGameObject()).Center();
    EXPECT_NEAR(onScreen.x, icon.x, 1.0f);
    EXPECT_NEAR(onScreen.y, icon.y, 1.0f);
    StepSeconds(0.2);
    EXPECT_EQ(counter->Text(), "25");
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), 20);  // flights never write
}

TEST_F(CoinManagerTest, TwoOverlappingFlightsEachPayAndHideTheirOwnCoin) {
    LoadLevel();
    wallet->MoveCoinToUI(Worm({-2, -4, 0}));
    // InstantiatedCoin gives the newest coin, so the first must be kept before the second flight
    // starts.
    GameObject* first = wallet->InstantiatedCoin();
    StepSeconds(0.3);
    wallet->MoveCoinToUI(Worm({2, -5, 0}));
    GameObject* second = wallet->InstantiatedCoin();
    ASSERT_NE(first, second);
    // The first flight is now 0.75 s old and has paid, while the second is 0.45 s old and still
    // flying. After another 0.3 s the second reaches 0.75 s and pays too.
    StepSeconds(0.45);
    EXPECT_EQ(wallet->TotalCoins(), 5);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    StepSeconds(0.3);
    EXPECT_EQ(wallet->TotalCoins(), 10);
    EXPECT_FALSE(second->ActiveSelf());
    StepSeconds(0.3);
    EXPECT_EQ(counter->Text(), "10");
}

// Stored counts are clamped to 0..kMaxCoins on reading, and every way of adding coins stops at
// the top instead of wrapping round to a negative count.
TEST_F(CoinManagerTest, StoredCoinsAreClampedAndEveryAdditionSaturates) {
    const int max = CoinManager::kMaxCoins;
    struct Case {
        int stored;
        int read;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    for (const Case c : {Case{-100, 0}, Case{250, 250}, Case{2147483647, max}, Case{-2147483647 - 1, 0}}) {
        SCOPED_TRACE(c.stored);
        PreferenceStore::SetInt("coins", c.stored);
        EXPECT_EQ(CoinManager::ReadCoins(), c.read);
    }
    PreferenceStore::SetInt("coins", 2147483647);
    LoadLevel();
    EXPECT_EQ(wallet->TotalCoins(), max);
    EXPECT_EQ(counter->Text(), std::to_string(max));
    // The wallet is already at the top, so a plain int addition would overflow here. The same
    // holds for the cached coins folded in by SaveCoins below.
    wallet->AddCoins(2147483647, true);
    EXPECT_EQ(wallet->TotalCoins(), max);
    wallet->coinsInCache = 2147483647;
    wallet->SaveCoins();
    EXPECT_EQ(PreferenceStore::GetInt("coins", 0), max);
    wallet->ReduceCoin(-2147483647);  // a negative price must not add past the top either
    EXPECT_EQ(wallet->TotalCoins(), max);

    // A worm's coin landing on a full wallet.
    GameObject* worm = Runtime::ActiveScene().CreateObject("Worm");
    auto* col = worm->AddComponent<CircleCollider>();
    wallet->MoveCoinToUI(*col);
    // Longer than the roughly 0.70 s after which a flight pays, so the five coins have arrived and
    // been cut off at the top.
    StepSeconds(1.0);
    EXPECT_EQ(wallet->TotalCoins(), max);
}
