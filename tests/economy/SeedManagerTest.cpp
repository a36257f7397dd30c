/*
 * Checks how the three seeds of a set are collected, shown in the bar and stored. Flags on the
 * manager say what is collected and preference keys say what a win has stored: the level start
 * turns keys into flags and lit slots, MoveSeedToUI lights a slot without touching its key, and
 * CheckSeedData writes the key. The first test needs only the manager and the store. The flight
 * tests build a camera, a canvas bar with three slots and a seed, then step through the animation
 * and look at it shortly before and after the moment a slot should light.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "economy/SeedManager.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

using namespace Engine;
using Orvane::Maplewick::SeedManager;

namespace {
class SeedManagerTest : public Testing::EngineTest {};
}  // namespace

// CheckSeedData takes the first slot that is flagged but has no stored key, writes that key and
// stops, so one win adds at most one seed.
TEST_F(SeedManagerTest, AWinStoresOnlyTheFirstCollectedSeedNotYetStored) {
    struct Case {
        const char* name;
        bool flags[3];
        int stored[3];
        int expected[3];
    };
    // The same flags {true, true, false} give different results by what is stored: over {1, 0, 0}
    // the first slot is passed over and the second is written, over {0, 0, 0} the first is written
    // and the second has to wait.
    const Case cases[] = {
        {"nothing collected", {false, false, false}, {0, 0, 0}, {0, 0, 0}},
        {"first collected", {true, false, false}, {0, 0, 0}, {1, 0, 0}},
        {"first stored earlier, second collected", {true, true, false}, {1, 0, 0}, {1, 1, 0}},
        {"flags on two unstored slots: only one is stored", {true, true, false}, {0, 0, 0}, {1, 0, 0}},
        {"third completes the set", {true, true, true}, {1, 1, 0}, {1, 1, 1}},
        {"all stored already", {true, true, true}, {1, 1, 1}, {1, 1, 1}},
    };
    const char* keys[3] = {"FirstSeedUnlock", "SecondSeedUnlock", "ThirdSeedUnlock"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::DeleteAll();
        for (int i = 0; i < 3; ++i) PreferenceStore::SetInt(keys[i], c.stored[i]);
        auto* seeds = Runtime::CreateObject("Seeds")->AddComponent<SeedManager>();
        Testing::PlayedLevel().seeds.Set(seeds);
        // The flags are set by hand and no step runs before CheckSeedData. The level start empties
        // a complete stored set, which would turn the last row's {1, 1, 1} into zeros.
        seeds->isFirstUnlocked = c.flags[0];
        seeds->isSecondUnlocked = c.flags[1];
        seeds->isThirdUnlocked = c.flags[2];
        seeds->CheckSeedData();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(PreferenceStore::GetInt(keys[i], 0), c.expected[i]) << keys[i];
        Runtime::Destroy(&seeds->GetGameObject());
        Step();
    }
}

namespace {
class SeedFlightTest : public Testing::EngineTest {
protected:
    // Keys that the level start should see must be stored before calling this. The objects are
    // made in one batch because the manager's fields are filled in after it is added, and its
    // start needs them.
    void Build() {
        Runtime::BeginBatch();
        GameObject* cam = Runtime::CreateObject("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->GetTransform().SetPosition({0, 0, -14});
        camera = cam->AddComponent<Camera>();
        GameObject* canvas = Runtime::CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        bar = Runtime::CreateObject("SeedBar");
        bar->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* barRect = bar->AddComponent<RectTransform>();
        barRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        barRect->SetSize({300, 100});
        barRect->SetAnchoredPosition({0, -80});
        auto* group = bar->AddComponent<CanvasGroup>();
        // The bar starts hidden, so a flight has to show it itself.
        bar->SetActive(false);
        seeds = Runtime::CreateObject("Seeds")->AddComponent<SeedManager>();
        Testing::PlayedLevel().seeds.Set(seeds);
        seeds->_seedCanvasGroup = group;
        seeds->_seedActiveImage = "seed_on";
        seeds->_seedPassiveImage = "seed_off";
        seeds->_camera = camera;
        // Addresses of the manager's own slot fields, so that the loop can fill all three in
        // order.
        Image** slots[3] = {&seeds->_firstSeed, &seeds->_secondSeed, &seeds->_thirdSeed};
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = Runtime::CreateObject("Slot");
            slot->GetTransform().SetParent(&bar->GetTransform(), false);
            auto* rect = slot->AddComponent<RectTransform>();
            rect->SetSize({60, 60});
            // The slots are centred at x = -90, 0 and 90; at 60 wide, that leaves gaps of 30.
            rect->SetAnchoredPosition({-90.0f + 90.0f * static_cast<float>(i), 0});
            *slots[i] = slot->AddComponent<Image>();
            (*slots[i])->SetSprite("seed_off");
        }
        seed = Runtime::CreateObject("Seed");
        seed->GetTransform().SetPosition({1, -4, 0});
        // The manager finds the seed it moves and hides through this field.
        seeds->test = seed;
        Runtime::EndBatch();
        Step();
    }
    Camera* camera = nullptr;
    GameObject* bar = nullptr;
    GameObject* seed = nullptr;
    SeedManager* seeds = nullptr;
};
}  // namespace

TEST_F(SeedFlightTest, AFirstSeedFliesUnderItsSlotAndLightsItWhenItShrinks) {
    Build();
    seeds->isFirstUnlocked = true;
    // The slot passed in is both the target of the flight and the image that lights up.
    seeds->MoveSeedToUI(seeds->_firstSeed);
    EXPECT_TRUE(bar->ActiveSelf());
    // The shrink ends at 3.3 s of the 4 s timeline, about 1.76 s of real time under out-cubic.
    StepSeconds(1.7);
    EXPECT_TRUE(seed->ActiveSelf());
    EXPECT_EQ(seeds->_firstSeed->SpritePath(), "seed_off");
    // Goes from 1.7 s to 1.85 s, across the moment of the shrink. Out-cubic reaches 3.3 / 4 =
    // 0.825 when (1 - t/4)^3 = 0.175, so 1 - t/4 is about 0.559 and t about 1.76 s.
    StepSeconds(0.15);
    EXPECT_FALSE(seed->ActiveSelf());
    EXPECT_EQ(seeds->_firstSeed->SpritePath(), "seed_on");
    EXPECT_EQ(seeds->_secondSeed->SpritePath(), "seed_off");
    // Now at 4.15 s, past the end of the 4 s timeline, so the positions and scale below are final.
    StepSeconds(2.3);
    // The seed is inactive by now but its transform can still be read. Its world position is
    // projected to the screen, where it must agree with the slot's centre to within a pixel.
    Vec3 onScreen = camera->WorldToScreenPoint(seed->GetTransform().Position());
    Vec2 slot = RectTransform::ScreenRectOf(seeds->_firstSeed->GetGameObject()).Center();
    EXPECT_NEAR(onScreen.x, slot.x, 1.0f);
    EXPECT_NEAR(onScreen.y, slot.y, 1.0f);
    EXPECT_FLOAT_EQ(seeds->_firstSeed->GetTransform().LocalScale().x, 1.0f);  // popped and back
    EXPECT_EQ(PreferenceStore::GetInt("FirstSeedUnlock", 0), 0);              // stored only by a win
}

TEST_F(SeedFlightTest, TheThirdSeedSlidesTheBarDownAndLightsTheLastSlot) {
    Build();
    seeds->isThirdUnlocked = true;
    seeds->MoveSeedToUI(seeds->_thirdSeed);
    // The third seed is hidden by the call itself, before any step; from then on the animation is
    // the bar's.
    EXPECT_FALSE(seed->ActiveSelf());
    StepSeconds(1.15);
    EXPECT_EQ(seeds->_thirdSeed->SpritePath(), "seed_off");
    // The slot is dark at 1.15 s and lit at 1.25 s, so it lights between the two.
    StepSeconds(0.1);
    EXPECT_EQ(bar->GetTransform().LocalPosition(), Vec3(0, -100, 0));
    EXPECT_EQ(seeds->_thirdSeed->SpritePath(), "seed_on");
    StepSeconds(1.5);
    // At 2.75 s the bar rests 40 lower than the -80 that Build() gave it.
    EXPECT_NEAR(bar->GetComponent<RectTransform>()->AnchoredPosition().y, -120, 1e-3f);
}

TEST_F(SeedFlightTest, StoredSlotsLightAtTheStartAClearedSetGoesDarkAndRandomLevelsHideTheSeed) {
    PreferenceStore::SetInt("FirstSeedUnlock", 1);
    Build();
    EXPECT_EQ(seeds->_firstSeed->SpritePath(), "seed_on");
    EXPECT_TRUE(seeds->isFirstUnlocked);
    EXPECT_EQ(seeds->_secondSeed->SpritePath(), "seed_off");
    seeds->ClearSeedData();
    EXPECT_EQ(seeds->_firstSeed->SpritePath(), "seed_off");
    // The default of -1 tells a key written as 0 from one that was deleted.
    EXPECT_EQ(PreferenceStore::GetInt("FirstSeedUnlock", -1), 0);
    EXPECT_TRUE(seed->ActiveSelf());

    // The fixture's pointers belong to the old scene from here until Build() sets them again.
    Runtime::Reset();
    PreferenceStore::SetInt("RandomLevel", 1);
    Build();
    EXPECT_FALSE(seed->ActiveSelf());
}

// The level after the win that stored a set's third seed starts with three empty slots.
TEST_F(SeedFlightTest, AStoredCompleteSetIsClearedWhenTheNextLevelStarts) {
    const char* keys[3] = {"FirstSeedUnlock", "SecondSeedUnlock", "ThirdSeedUnlock"};
    for (const char* k : keys) PreferenceStore::SetInt(k, 1);
    Build();
    for (const char* k : keys) EXPECT_EQ(PreferenceStore::GetInt(k, -1), 0) << k;
    EXPECT_FALSE(seeds->isFirstUnlocked || seeds->isSecondUnlocked || seeds->isThirdUnlocked);
    for (Image* slot : {seeds->_firstSeed, seeds->_secondSeed, seeds->_thirdSeed})
        EXPECT_EQ(slot->SpritePath(), "seed_off");
    // Two stored are kept and lit.
    Runtime::Reset();
    // The first half left all three keys at 0, so they are written again. Only a complete set is
    // cleared at the start; {1, 1, 0} has to survive it.
    PreferenceStore::SetInt(keys[0], 1);
    PreferenceStore::SetInt(keys[1], 1);
    PreferenceStore::SetInt(keys[2], 0);
    Build();
    EXPECT_EQ(PreferenceStore::GetInt(keys[0], 0), 1);
    EXPECT_EQ(seeds->_secondSeed->SpritePath(), "seed_on");
    EXPECT_EQ(seeds->_thirdSeed->SpritePath(), "seed_off");
}
