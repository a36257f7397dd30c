#include <gtest/gtest.h>

#include "GameHarness.h"
#include "economy/CoinManager.h"
#include "economy/CoinUI.h"

using namespace Engine;
using CoreFramework::CoinManager;
using CoreFramework::CoinUI;
using CoreFramework::ServiceProvider;

namespace {
class CoinManagerTest : public Testing::GameTest {
protected:
    void LoadLevel() {
        Runtime::RegisterScene("Wallet", [](Scene& s) {
            s.CreateObject("Counter")->AddComponent<CoinUI>();
            s.CreateObject("CoinManager")->AddComponent<CoinManager>();
            ServiceProvider::Initialize();
        });
        Runtime::LoadSceneNow("Wallet");
        Step();
        wallet = &ServiceProvider::GetService<CoinManager>();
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
    wallet->AddCoins(7, true);
    EXPECT_EQ(wallet->TotalCoins(), 24);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 24);
    EXPECT_EQ(wallet->coinsInCache, 0);

    wallet->coinsInCache = 3;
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
    EXPECT_FALSE(wallet->HasCoins(10));
    EXPECT_TRUE(wallet->HasCoins(9));

    wallet->ReduceCoin(10);
    EXPECT_EQ(wallet->TotalCoins(), 10);
    EXPECT_EQ(log.Count("Doesnt have enough money! Returning.", LogLevel::Warning), 1);
    wallet->ReduceCoin(11);
    EXPECT_EQ(wallet->TotalCoins(), 10);

    PreferenceStore::SetInt("coins", 999);  // proves the refusal wrote nothing and the spend writes
    wallet->ReduceCoin(9);
    EXPECT_EQ(wallet->TotalCoins(), 1);
    EXPECT_EQ(PreferenceStore::GetInt("coins", -1), 1);
}

TEST_F(CoinManagerTest, TheCounterPausesThenCountsUpAndEndsOnTheNewValue) {
    PreferenceStore::SetInt("coins", 100);
    LoadLevel();
    wallet->AddCoins(60, false);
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
    StepSeconds(0.2);
    int mid = std::stoi(counter->Text());
    EXPECT_LE(mid, 50);
    EXPECT_GT(mid, 20);
    StepSeconds(0.2);
    EXPECT_EQ(counter->Text(), "20");

    counter->UpdateCoins(75, 0);
    StepSeconds(0.12);
    EXPECT_EQ(counter->Text(), "75");
}

TEST_F(CoinManagerTest, ACounterShowingSomethingElseThanANumberIsAnError) {
    LoadLevel();
    counter->SetText("lots");
    EXPECT_THROW(counter->UpdateCoins(5, 0.1f), EngineError);
}

TEST_F(CoinManagerTest, CoinsEarnedInALevelAreGoneWhenTheSceneIsLoadedAgainWithoutSaving) {
    PreferenceStore::SetInt("coins", 5);
    LoadLevel();
    wallet->AddCoins(25, false);
    LoadLevel();
    EXPECT_EQ(wallet->TotalCoins(), 5);
}
