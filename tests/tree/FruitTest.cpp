/*
 * Checks the reward for splashing a fruit: a coin appears at the fruit, flies to the counter icon
 * and adds five to the wallet on arrival, while a shine plays and the device pulses if vibration
 * is on. SetUp prepares the fruit, its shine and a recording haptics backend. A frame must be
 * stepped before SplashEffect, since that is when the fruit finds the icon and the wallet.
 */
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "platform/Haptics.h"
#include "platform/ParticleEffect.h"
#include "tree/Fruit.h"

using namespace Engine;
using namespace Orvane::Maplewick::TreeComponent;

namespace {

class FruitTest : public Testing::TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        haptics = std::make_shared<RecordingHaptics>();
        // The backend is shared by the whole process, so TearDown takes this recorder out again
        // before the next test.
        Haptics::SetBackend(haptics);
        tree->GetTransform().SetPosition({1, 2, 0});
        fruit = AddPart<Fruit>("Fruit");
        fruit->GetTransform().SetLocalPosition({0.5f, 1, 0});
        // The template builds an empty object; its name is what Coins() searches for, and landed
        // coins are still found because they are only deactivated.
        fruit->_coinTemplate = {"Coin", [](GameObject&) {}};
        GameObject* shine = Runtime::CreateObject("Shine");
        shine->GetTransform().SetParent(&fruit->GetTransform(), false);
        fruit->_coinShineEffect = shine->AddComponent<ParticleEffect>();
        // Starts hidden so that the later active check shows that the splash switched it on.
        shine->SetActive(false);
    }
    void TearDown() override {
        Haptics::SetBackend(nullptr);
        TreeTest::TearDown();
    }
    std::vector<GameObject*> Coins() const {
        std::vector<GameObject*> out;
        for (auto& o : Runtime::ActiveScene().Objects())
            if (o->Name() == "Coin") out.push_back(o.get());
        return out;
    }

    std::shared_ptr<RecordingHaptics> haptics;
    Fruit* fruit = nullptr;
};

}  // namespace

TEST_F(FruitTest, AFruitRegistersWithTheTreeAndFindsTheCounterIconByItsTag) {
    Step();
    EXPECT_EQ(tree->fruitList, (std::vector<Fruit*>{fruit}));
    EXPECT_EQ(fruit->_coinImage, coinIcon);
    EXPECT_EQ(fruit->_coinManager, wallet);
}

TEST_F(FruitTest, TheCoinBurstsOutRisesAndLandsUnderTheCounterIconAddingFiveOnArrival) {
    // Starting from 7 separates adding from overwriting: the arrival must give 7 + 5 = 12.
    wallet->AddCoins(7, false);
    Step();  // the counter shows the wallet's count
    Vec3 fruitPos = fruit->GetTransform().Position();
    fruit->SplashEffect();
    EXPECT_TRUE(fruit->_coinShineEffect->GetGameObject().ActiveSelf());
    EXPECT_EQ(fruit->_coinShineEffect->PlayCount(), 1);
    ASSERT_EQ(Coins().size(), 1u);
    GameObject* coin = Coins()[0];
    EXPECT_EQ(coin, fruit->_instantiatedCoin);
    EXPECT_EQ(coin->GetTransform().Position(), fruitPos);
    EXPECT_EQ(coin->GetTransform().Parent(), nullptr);

    StepSeconds(0.8);
    EXPECT_EQ(wallet->TotalCoins(), 7);  // still flying
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalScale().x, 20.0f);
    Quat turned = glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0));  // faces the other way
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(coin->GetTransform().LocalRotation(), turned)), 1.0f, 1e-4f);
    StepSeconds(0.1);
    EXPECT_EQ(wallet->TotalCoins(), 12);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_FALSE(PreferenceStore::HasKey("coins"));  // earned in memory only
    // The icon is placed in screen space, so the coin is projected through the camera and compared
    // in pixels.
    Vec3 landed = Camera::Main()->WorldToScreenPoint(coin->GetTransform().Position());
    Vec2 icon = coinIcon->ScreenRect().Center();
    EXPECT_NEAR(landed.x, icon.x, 1.0f);
    EXPECT_NEAR(landed.y, icon.y, 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(counter->Text(), "12");
}

TEST_F(FruitTest, SplashingTheSameFruitTwiceFliesTwoCoinsAndAddsTen) {
    Step();
    fruit->SplashEffect();
    // Flights last longer than 0.8 s, so the second coin sets off while the first is still in the
    // air.
    StepSeconds(0.3);
    fruit->SplashEffect();
    StepSeconds(1.0);
    auto coins = Coins();
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_FALSE(coins[0]->ActiveSelf());
    EXPECT_FALSE(coins[1]->ActiveSelf());
    EXPECT_EQ(wallet->TotalCoins(), 10);
    EXPECT_EQ(fruit->_coinShineEffect->PlayCount(), 2);
    EXPECT_EQ(tree->fruitList.size(), 1u);  // the fruit stays on the tree
}

TEST_F(FruitTest, ASplashPulsesOnlyWhileVibrationIsOn) {
    struct Case {
        int stored;  // -1: key missing
        size_t pulses;
    };
    for (Case c : {Case{-1, 1}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.stored);
        // Clears what the previous round stored; the -1 case then runs with no key at all, which
        // must count as vibration on.
        PreferenceStore::DeleteKey("HapticOpen");
        if (c.stored >= 0) PreferenceStore::SetInt("HapticOpen", c.stored);
        haptics->pulses.clear();
        Step();
        fruit->SplashEffect();
        ASSERT_EQ(haptics->pulses.size(), c.pulses);
        if (c.pulses) {
            EXPECT_EQ(haptics->pulses[0], HapticType::Success);
        }
    }
}

TEST_F(FruitTest, WithoutACounterIconTheCoinHasNowhereToGo) {
    // The tag has to go before the first Step, when the fruit looks for its icon. The failed
    // search is silent and shows only at the splash.
    coinIcon->GetGameObject().SetTag("Untagged");
    Step();
    EXPECT_EQ(fruit->_coinImage, nullptr);
    EXPECT_THROW(fruit->SplashEffect(), NullReferenceError);
}
