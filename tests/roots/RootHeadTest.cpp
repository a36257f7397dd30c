/*
 * Brings the root's tip into contact with the things of a level and checks what follows in the
 * game state, wallet, seed slots, vibration, log and analytics. SetUp lays out the level and grows
 * a short root; Touch then calls the tip's trigger handler directly, so a contact needs no
 * movement or physics and its immediate results can be read at once. Delayed results, such as a
 * coin reaching the wallet, need stepping first. A contact changes its level, so table tests run
 * SetUp again between cases. Three tests cover following, the hidden ground and the drawn path
 * instead.
 */
#include <gtest/gtest.h>

#include "economy/BonusCoinManager.h"
#include "economy/SeedManager.h"
#include "platform/Analytics.h"
#include "game/DiggingState.h"
#include "game/LevelLoseState.h"
#include "game/MiniGameState.h"
#include "game/OutcomeLevel.h"
#include "platform/LineRenderer.h"
#include "terrain/HideGround.h"
#include "roots/TipContact.h"
#include "terrain/RootLineDrawing.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::GameManagement;
using Orvane::Maplewick::Enums::LiquidType;

namespace {
// The pointers are filled by the content function each time a level is played. They go stale with
// the next SetUp, so table rows capture `this` and look them up when they run.
class RootHeadTest : public Testing::OutcomeLevelTest {
protected:
    void SetUp() override {
        OutcomeLevelTest::SetUp();
        // Stored before Play, which needs it to build the level. The function assigns the members,
        // so they are usable only after Play returns.
        content = [this](Scene& s) {
            root = AddRoot(s, {0, 0, 0});
            water = AddPool(s, LiquidType::Water, {4, -4, 0});
            AddPool(s, LiquidType::Water, {4, -8, 0});
            AddPool(s, LiquidType::Water, {4, -10, 0});
            poison = AddPool(s, LiquidType::Poison, {-4, -4, 0});
            finish = AddPool(s, LiquidType::FinishWater, {0, -12, 0});
            // It has a liquid's tag but no WaterArea, the case where the tip finds nothing to
            // absorb.
            GameObject* bare = AddThing(s, "Liquid", {-4, -10, 0});  // a pool trigger with no pool
            bare->SetName("StrayLiquid");
            rock = AddThing(s, "Obstacle", {-2, -6, 0});
            worm = AddThing(s, "Worm", {2, -6, 0});
            GameObject* burst = s.CreateObject("WormBurst");
            // The burst sits on a child of the worm, so it has to be looked up through the
            // children.
            burst->GetTransform().SetParent(&worm->GetTransform(), false);
            burst->AddComponent<ParticleEffect>();
            seed = AddThing(s, "Seed", {-1, -3, 0});
            coin = AddThing(s, "Coin", {1, -3, 0});
            other = AddThing(s, "Untagged", {1, -2, 0});
        };
        Play();
        // Six points 0.35 apart, straight down to y = -2.1. The path stays above the things placed
        // below, so nothing but Touch is meant to decide the level.
        for (int i = 1; i <= 6; ++i) root.digging->AddDigPoint({0, -0.35f * static_cast<float>(i)});
        StepSeconds(0.4);  // a root of some segments; the pools have been counted
        ASSERT_TRUE(In<DiggingState>());
        // More segments than dug points, so gaps have been filled and the crush times below rest
        // on a root of some length.
        ASSERT_GT(root.creator->RootParts().size(), 6u);
    }
    // Inactive children are included because draining a pool deactivates the collider's object,
    // and the tests still ask for it afterwards.
    static Collider& Col(WaterArea* pool) { return *pool->GetGameObject().GetComponentInChildren<Collider>(true); }
    static Collider& Col(GameObject* obj) { return *obj->GetComponent<Collider>(); }
    // Runs the whole contact synchronously, without stepping a frame. Two calls in a row are
    // therefore two contacts in the same frame.
    void Touch(Collider& c) { root.head->OnTriggerEnter(c); }
    float LoseCameraDelay() {
        auto* lose = dynamic_cast<LevelLoseState*>(GameManager::CurrentState());
        // -1 stands for any state but a loss, so a comparison with a real delay fails instead of
        // reading a wrong state.
        return lose ? lose->CameraDelay() : -1;
    }
    // A reference to the level's own list, so it shows at once when a pool leaves it.
    std::vector<WaterArea*>& Listed() { return Testing::PlayedLevel().pools.Get()->waterAreas; }
    bool Listed(WaterArea* pool) { return std::count(Listed().begin(), Listed().end(), pool) > 0; }

    Root root{};
    WaterArea *water = nullptr, *poison = nullptr, *finish = nullptr;
    GameObject *rock = nullptr, *worm = nullptr, *seed = nullptr, *coin = nullptr, *other = nullptr;
};
}  // namespace

TEST_F(RootHeadTest, EachContactHasItsOutcome) {
    struct Row {
        const char* name;
        std::function<void()> touch;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"water drains, leaves the list and pulses success", [this] { Touch(Col(water)); },
         [this] {
             // Ordinary water does not end the digging; the level goes on with one pool fewer.
             EXPECT_TRUE(In<DiggingState>());
             EXPECT_FALSE(Col(water).GetGameObject().ActiveSelf());
             EXPECT_FALSE(Listed(water));
             // The requirement drops from 2 to 1 as soon as a pool is absorbed.
             EXPECT_EQ(root.water->MinimumWaterRequirement(), 1);  // 4 listed pools need 2
             EXPECT_EQ(haptics->pulses, std::vector<HapticType>{HapticType::Success});
         }},
        {"poison loses with the absorption as camera delay", [this] { Touch(Col(poison)); },
         [this] {
             // The camera waits for the absorption to finish, so the delay is its full length.
             EXPECT_FLOAT_EQ(LoseCameraDelay(), 2.4f);
             EXPECT_TRUE(root.head->IsTriggered());
             // The root must stop at the moment of the loss, not when the delayed camera move
             // begins.
             EXPECT_FALSE(root.digging->isMovementFree);
             EXPECT_EQ(haptics->pulses, std::vector<HapticType>{HapticType::Failure});
         }},
        {"an obstacle loses with a third of the crush as camera delay", [this] { Touch(Col(rock)); },
         [this] {
             // The crush time depends on the number of segments, so it is taken from this root and
             // not written as a constant. With 20 segments the delay would be (0.06 + 2) / 3 =
             // 0.687 s.
             float n = static_cast<float>(root.creator->RootParts().size());
             EXPECT_NEAR(LoseCameraDelay(), (n * 0.003f + 2) / 3, 1e-5f);
             EXPECT_TRUE(root.head->IsTriggered());
             EXPECT_EQ(haptics->pulses, std::vector<HapticType>{HapticType::Failure});
         }},
        {"finishing water stops the root and hands over to the mini game", [this] { Touch(Col(finish)); },
         [this] {
             EXPECT_TRUE(In<MiniGameState>());
             EXPECT_FALSE(root.digging->isMovementFree);
             // Triggered marks a loss, so a finish stops the digging without setting it.
             EXPECT_FALSE(root.head->IsTriggered());
             EXPECT_FALSE(root.head->IsDisabled());
             // The tip is still enabled right after the contact; 2.45 s is just past the 2.4 s
             // that the absorption takes in the poison case.
             StepSeconds(2.45);
             EXPECT_TRUE(root.head->IsDisabled());  // the root is disabled after the absorption
         }},
        {"a liquid without a pool is reported by name and ignored",
         [this] { Touch(Col(Runtime::Find("StrayLiquid"))); },
         [this] {
             // The name in the message is what lets a level designer find the object. The contact
             // then ends without a change of state or of the object.
             EXPECT_EQ(log.Count("StrayLiquid", LogLevel::Error), 1);
             EXPECT_TRUE(Runtime::Find("StrayLiquid")->ActiveSelf());
             EXPECT_TRUE(In<DiggingState>());
         }},
        {"a worm bursts, shrinks and flies a coin", [this] { Touch(Col(worm)); },
         [this] {
             EXPECT_EQ(worm->GetComponentInChildren<ParticleEffect>()->PlayCount(), 1);
             // The collider goes off at once, while the worm is still shrinking, so that it cannot
             // be collected twice.
             EXPECT_FALSE(Col(worm).Enabled());
             auto& wallet = *Testing::PlayedLevel().coins;
             EXPECT_NE(wallet.InstantiatedCoin(), nullptr);
             // Read after the contact but before the coin lands: the coin object exists at once,
             // its value of 5 is added on arrival.
             int before = wallet.TotalCoins();
             StepSeconds(1.05);
             EXPECT_EQ(wallet.TotalCoins(), before + 5);
             EXPECT_FLOAT_EQ(worm->GetTransform().LocalScale().x, 0);
         }},
        {"a seed takes the first free slot and switches its collider off", [this] { Touch(Col(seed)); },
         [this] {
             EXPECT_FALSE(Col(seed).Enabled());
             EXPECT_TRUE(Testing::PlayedLevel().seeds.Get()->isFirstUnlocked);
             EXPECT_FALSE(Testing::PlayedLevel().seeds.Get()->isSecondUnlocked);
         }},
        {"a bonus coin pulses a light impact and flies to the counter for one coin",
         [this] {
             // Coins belong to bonus levels, whose manager flies them to the wallet's icon.
             auto& level = Testing::PlayedLevel();
             // The manager has to be in the level, with the icon as its target, before the tip
             // meets the coin.
             level.bonusCoins.Set(Runtime::CreateObject("BonusCoinManager")->AddComponent<BonusCoinManager>(level));
             level.bonusCoins->Configure({level.coins->_coinImage});
             Touch(Col(coin));
         },
         [this] {
             EXPECT_EQ(haptics->pulses, std::vector<HapticType>{HapticType::LightImpact});
             const int before = Testing::PlayedLevel().coins->TotalCoins();
             StepSeconds(1);
             EXPECT_FALSE(coin->ActiveSelf());
             EXPECT_EQ(Testing::PlayedLevel().coins->TotalCoins(), before + 1);
         }},
        {"any other tag does nothing", [this] { Touch(Col(other)); },
         [this] {
             EXPECT_TRUE(In<DiggingState>());
             EXPECT_TRUE(haptics->pulses.empty());
             // Five pools are laid out but four are in the list, the number the water requirement
             // is worked out from.
             EXPECT_EQ(Listed().size(), 4u);
         }},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework has already run SetUp for the first row, so only later rows need a new
        // level.
        if (!first) SetUp();
        first = false;
        row.touch();
        row.check();
    }
}

TEST_F(RootHeadTest, AfterALossPoolsAreIgnoredButWormsAreStillCollected) {
    Touch(Col(rock));
    ASSERT_TRUE(root.head->IsTriggered());
    // Keeping the state object, and not just its type, shows a second loss that replaced the first
    // by another lose state.
    auto* lose = GameManager::CurrentState();
    Touch(Col(water));
    Touch(Col(poison));
    EXPECT_TRUE(Col(water).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Listed(water));
    EXPECT_EQ(GameManager::CurrentState(), lose);  // no second lose state
    // Worms stay collectable after the loss, so the guard belongs to the pools' contact and not to
    // the tip as a whole.
    Touch(Col(worm));
    EXPECT_NE(Testing::PlayedLevel().coins->InstantiatedCoin(), nullptr);
}

TEST_F(RootHeadTest, ASeedGoesToTheFirstSlotNeitherCollectedNorStored) {
    struct Case {
        const char* name;
        bool stored[3];
        bool collected[3];
        // Zero-based, in the order of `keys` and `flags`, which must stay in step with each other.
        int slot;  // -1: none free
    };
    const Case cases[] = {
        {"first stored", {true, false, false}, {false, false, false}, 1},
        {"first collected here", {false, false, false}, {true, false, false}, 1},
        {"second stored only", {false, true, false}, {false, false, false}, 0},
        {"all taken", {true, false, true}, {false, true, false}, -1},
    };
    const char* keys[3] = {"FirstSeedUnlock", "SecondSeedUnlock", "ThirdSeedUnlock"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Fetched after SetUp, because each case plays a new level and the flags must be those of
        // its manager.
        SeedManager* seeds = Testing::PlayedLevel().seeds.Get();
        bool* flags[3] = {&seeds->isFirstUnlocked, &seeds->isSecondUnlocked, &seeds->isThirdUnlocked};
        for (int i = 0; i < 3; ++i) {
            // All three keys are written in each case, zeros included, so nothing stored by the
            // case before can leak in.
            PreferenceStore::SetInt(keys[i], c.stored[i] ? 1 : 0);
            *flags[i] = c.collected[i];
        }
        Touch(Col(seed));
        // The collider goes off even when no slot is free, so a seed is used up by one contact
        // either way.
        EXPECT_FALSE(Col(seed).Enabled());
        for (int i = 0; i < 3; ++i) {
            // Slots are read in order up to the chosen one; a stored slot read on the way is flagged.
            bool read = c.slot == -1 || i <= c.slot;
            // With only the second slot stored, the search ends at slot 0 and the second flag
            // stays false. With the first stored, slot 0 is read and flagged on the way and slot 1
            // is taken. With none free, all three end up true.
            EXPECT_EQ(*flags[i], c.collected[i] || i == c.slot || (read && c.stored[i])) << i;
            EXPECT_EQ(PreferenceStore::GetInt(keys[i], 0), c.stored[i] ? 1 : 0) << "a contact stores nothing";
        }
    }
}

TEST_F(RootHeadTest, TheTipRidesOnTheNewestSegmentUntilTheRootIsDisabled) {
    // Copied by value, since the newest segment is a different one after the next point.
    Vec3 newest = root.creator->RootParts().back()->GetTransform().Position();
    EXPECT_NEAR(glm::distance(root.head->GetTransform().Position(), newest), 0, 1e-5f);
    root.creator->Disable();
    // Disabling releases the tip but does not stop the creator: this point lies 1.4 below the last
    // one and still adds segments.
    root.digging->AddDigPoint({0, -3.5f});
    StepSeconds(0.1);
    EXPECT_NEAR(glm::distance(root.head->GetTransform().Position(), newest), 0, 1e-5f);
    // Proves that the root did grow; otherwise a tip that stayed in place would show nothing.
    EXPECT_GT(glm::distance(root.creator->RootParts().back()->GetTransform().Position(), newest), 0.5f);
}

TEST_F(RootHeadTest, AHiddenGroundSlidesAwayAfterTheStart) {
    GameObject* ground = Runtime::CreateObject("Ground");
    ground->GetTransform().SetLocalPosition({0, 0, 0});
    Runtime::CreateObject("Hider")->AddComponent<Digging::HideGround>()->ground = ground;
    // After one second the ground must not have moved at all, hence the exact comparison.
    StepSeconds(1.0);
    EXPECT_EQ(ground->GetTransform().LocalPosition(), Vec3(0, 0, 0));
    // At 2.4 s in total the slide has to be complete. The start was at the origin, so the final
    // position is also the whole offset.
    StepSeconds(1.4);
    Vec3 p = ground->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::distance(p, Vec3(-0.9f, -1.38f, -1.16f)), 0, 1e-5f);
}

TEST_F(RootHeadTest, TheDugPathIsDrawnJustInFrontOfTheSoil) {
    GameObject* obj = Runtime::CreateObject("PathLine");
    auto* drawing = obj->AddComponent<Digging::RootLineDrawing>();
    auto* line = obj->AddComponent<LineRenderer>();
    // The line renderer is added after the drawing component, so it is handed over here together
    // with the path to draw.
    drawing->Configure(line, root.digging);
    Step(2);
    // The points are compared only once the path has been simplified.
    ASSERT_TRUE(drawing->Simplified());
    const auto& points = root.digging->simplifiedClipPoints;
    // The counts must match before the loop, which indexes the line by the path's points.
    ASSERT_EQ(line->PositionCount(), static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(line->GetPosition(static_cast<int>(i)), points[i] - Vec3(0, 0, 0.2f));
}

// Two overlapping rocks, a rock and poison, or finishing water and a rock in one frame: the
// first contact decides, and there is one lose state, one result line and one fail event.
TEST_F(RootHeadTest, TheFirstDecidingContactIsTheOnlyOne) {
    struct Row {
        const char* name;
        // Functions and not references, because the colliders are looked up only after SetUp has
        // built the row's level.
        std::vector<std::function<Collider&()>> contacts;
        bool lost;
    };
    // Touching the same rock twice stands for two rocks met in one frame. The other rows mix the
    // kinds in both directions: a loss blocks a finish just as a finish blocks a loss.
    const Row rows[] = {
        {"two rocks", {[this]() -> Collider& { return Col(rock); }, [this]() -> Collider& { return Col(rock); }}, true},
        {"a rock, then poison",
         {[this]() -> Collider& { return Col(rock); }, [this]() -> Collider& { return Col(poison); }},
         true},
        {"finishing water, then a rock",
         {[this]() -> Collider& { return Col(finish); }, [this]() -> Collider& { return Col(rock); }},
         false},
        {"poison, then finishing water",
         {[this]() -> Collider& { return Col(poison); }, [this]() -> Collider& { return Col(finish); }},
         true},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!first) SetUp();
        first = false;
        auto analytics = std::make_shared<RecordingAnalytics>();
        // Installed after SetUp and before the first contact, so the recorder sees the events of
        // the contacts and not those of starting the level.
        Analytics::SetBackend(analytics);
        testing::internal::CaptureStdout();
        int enters = 0;
        const void* last = GameManager::CurrentState();
        // No frame passes between the contacts, so the second one meets whatever the first has
        // already set.
        for (const auto& contact : row.contacts) {
            Touch(contact());
            // Counts changes of the current state. A second deciding contact would replace the
            // state once more and give 2.
            if (GameManager::CurrentState() != last) ++enters;
            last = GameManager::CurrentState();
        }
        // Leaves time for anything a loss or a finish does later, so a repeated line or event
        // would be caught as well.
        StepSeconds(1.2);
        // The capture ends before the checks; otherwise their failure messages would be swallowed
        // with the output.
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(In<LevelLoseState>(), row.lost);
        EXPECT_EQ(In<MiniGameState>(), !row.lost);
        // Each newline counts as one result line, so any other print to standard output during a
        // row changes the number.
        const auto lines = static_cast<int>(std::count(out.begin(), out.end(), '\n'));
        EXPECT_EQ(lines, row.lost ? 1 : 0) << out;
        int fails = 0;
        // Other statuses are skipped; only fail events must match the loss.
        for (const auto& e : analytics->events) fails += e.status == ProgressionStatus::Fail;
        EXPECT_EQ(fails, row.lost ? 1 : 0);
        // One failure pulse per loss, even when both contacts would lose on their own.
        EXPECT_EQ(std::count(haptics->pulses.begin(), haptics->pulses.end(), HapticType::Failure), row.lost ? 1 : 0);
        Analytics::SetBackend(nullptr);
    }
}

// The tip names no kind of thing: whatever carries a contact, on the touched collider's object
// or a parent, is asked what happens, and a tagged thing without one is reported and ignored.
TEST_F(RootHeadTest, TheTipAsksTheThingItMeetsAndNamesNone) {
    // A contact of a kind the tip has never seen. It only records the call and changes nothing in
    // the level, so any other effect would have to come from the tip.
    struct Counting : Component, Digging::TipContact {
        int met = 0;
        Digging::RootHead* by = nullptr;
        void Meet(Digging::RootHead& tip, Collider&) override {
            ++met;
            by = &tip;
        }
    };
    GameObject* thing = Runtime::CreateObject("NewThing");
    auto* contact = thing->AddComponent<Counting>();
    GameObject* trigger = Runtime::CreateObject("NewThingTrigger");
    // The collider sits on a child and the contact on its parent, so the tip has to search
    // upwards. Neither object is given a tag, so finding the contact cannot depend on one.
    trigger->GetTransform().SetParent(&thing->GetTransform(), false);
    auto* col = trigger->AddComponent<CircleCollider>();
    col->SetIsTrigger(true);
    Touch(*col);
    EXPECT_EQ(contact->met, 1);
    // The contact gets the tip that touched it, which is how it can act on the root.
    EXPECT_EQ(contact->by, root.head);
    EXPECT_TRUE(In<DiggingState>());

    GameObject* bare = Runtime::CreateObject("Tagged");
    bare->SetTag("Worm");  // a worm's tag, but nothing that says what it does
    auto* bareCol = bare->AddComponent<CircleCollider>();
    Touch(*bareCol);
    // The message names the object first and its tag in brackets, and it appears once for one
    // contact.
    EXPECT_EQ(log.Count("Tagged (Worm) has no contact", LogLevel::Error), 1);
    EXPECT_TRUE(In<DiggingState>());
}
