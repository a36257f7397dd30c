// The tree shop as the player meets it in a level scene: the panel's trees and buy button, the
// unlock keys, and the tree a level grows when its file leaves the kind to the player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameHarness.h"
#include "ScratchDir.h"
#include "ShippedLevels.h"
#include "economy/ShopManager.h"
#include "economy/UIButtonHandler.h"
#include "levels/AutoPlayer.h"
#include "levels/HudStep.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/ShopStep.h"
#include "levels/screens/ShopScreen.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Renderer2D.h"
#include "platform/SceneDrawCollector.h"
#include "platform/ScriptedInput.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {

// The handles are filled in while the scene is built, so they are null or empty until
// LoadShopScene() has run, and a second load replaces them.
class ShopManagerTest : public Testing::GameTest {
protected:
    ShopHandles shop;
    CoreFramework::CoinManager* wallet = nullptr;

    // A level scene with the HUD and the shop, as the builder makes it.
    void LoadShopScene() {
        // Shared ownership keeps the level list alive inside the scene's build function, which
        // runs after this helper has set it up.
        auto info = std::make_shared<LevelsInfo>();
        info->levels.push_back({1});
        Runtime::RegisterScene("Scene1", [this, info](Scene& s) {
            // The spine comes first because the HUD and the shop are both built onto it.
            const SpineHandles spine = LevelSceneBuilder::BuildSpine(s, info);
            wallet = HudStep::Build(s, spine).wallet;
            shop = ShopStep::Build(s, spine);
        });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
        Step(2);
        // The store is opened by the player's own button, so tests begin with the panel just
        // opened and its animation at the start.
        shop.startOpenButton->Click();
    }

    std::string SpriteOf(Button* b) { return b->GetGameObject().GetComponent<Image>()->SpritePath(); }
};

TEST_F(ShopManagerTest, FreshInstallShowsEveryTreeLockedAndBuyWithNothingSelectedUnlocksTheApple) {
    LoadShopScene();
    ShopManager* m = shop.shop;
    // The buttons stand in the order apple, orange, pear, cherry; the other tests pick trees by
    // these indexes.
    for (Button* b : {m->TreeButtons()[0], m->TreeButtons()[1], m->TreeButtons()[2], m->TreeButtons()[3]})
        EXPECT_EQ(SpriteOf(b), ShopScreen::kLockedSprite);
    EXPECT_FALSE(ShopManager::IsUnlocked(TreeType::Apple));
    // With nothing unlocked a level still needs a tree, so the apple is the fallback even while
    // the shop shows it as locked.
    EXPECT_EQ(ShopManager::TreeForLevel(), TreeType::Apple);

    // Nothing was clicked, so the purchase goes to the apple, the selection a new scene starts
    // with.
    m->BuyButton()->Click();
    EXPECT_EQ(PreferenceStore::GetInt("AppleUnlock"), 1);
    EXPECT_EQ(PreferenceStore::GetInt("CherryUnlock"), 0);
    EXPECT_EQ(SpriteOf(m->TreeButtons()[0]), "Art/Shop/TreeApple.svg");  // at once
}

TEST_F(ShopManagerTest, SelectingAnUnlockedTreeGreysOutBuyAndALockedOneMakesItUsable) {
    // The unlocks are stored before the scene loads, since the buttons take their first state from
    // the keys.
    PreferenceStore::SetInt("PearUnlock", 1);
    PreferenceStore::SetInt("CherryUnlock", 1);
    LoadShopScene();
    ShopManager* m = shop.shop;
    struct Case {
        Button* tree;
        bool buyUsable;
    };
    // Unlocked and locked trees alternate, so each click has to flip the buy button and a state
    // that stuck would show. The last click leaves the locked orange selected, which the purchase
    // below relies on.
    for (const Case& c : {Case{m->TreeButtons()[2], false}, Case{m->TreeButtons()[0], true},
                          Case{m->TreeButtons()[3], false}, Case{m->TreeButtons()[1], true}}) {
        c.tree->Click();
        EXPECT_EQ(m->BuyButton()->Interactable(), c.buyUsable) << c.tree->GetGameObject().Name();
    }
    // Buying the selected orange greys the button out at once.
    m->BuyButton()->Click();
    EXPECT_FALSE(m->BuyButton()->Interactable());
    EXPECT_EQ(SpriteOf(m->TreeButtons()[1]), "Art/Shop/TreeOrange.svg");
}

TEST_F(ShopManagerTest, ARestartKeepsTheUnlockedSpriteFromTheStart) {
    LoadShopScene();
    shop.shop->TreeButtons()[3]->Click();
    shop.shop->BuyButton()->Click();
    shop.shop->TreeButtons()[0]->Click();
    shop.shop->BuyButton()->Click();
    // The store is left as it is and only the scene is built again, so the sprites below can come
    // from nothing but the saved keys. The shop handles now point into the new scene.
    LoadShopScene();
    EXPECT_EQ(SpriteOf(shop.shop->TreeButtons()[0]), "Art/Shop/TreeApple.svg");
    EXPECT_EQ(SpriteOf(shop.shop->TreeButtons()[3]), "Art/Shop/TreeCherry.svg");
    EXPECT_EQ(SpriteOf(shop.shop->TreeButtons()[2]), ShopScreen::kLockedSprite);
    EXPECT_EQ(shop.shop->treeType, TreeType::Apple);  // the selection lives only in the scene
}

TEST_F(ShopManagerTest, PurchasesLeaveTheCoinCountAlone) {
    // Stored before loading, so that the wallet starts with it.
    PreferenceStore::SetInt("coins", 37);
    LoadShopScene();
    for (Button* b : {shop.shop->TreeButtons()[0], shop.shop->TreeButtons()[1], shop.shop->TreeButtons()[2],
                      shop.shop->TreeButtons()[3]}) {
        b->Click();
        shop.shop->BuyButton()->Click();
        // Checked after each of the four purchases, so a price on a single tree would show up at
        // that tree. The stored count is compared once at the end.
        EXPECT_EQ(wallet->TotalCoins(), 37);
    }
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 37);
}

TEST_F(ShopManagerTest, TheStoreOpensOnceUntilClosedAndClosingPutsItAway) {
    LoadShopScene();
    EXPECT_TRUE(shop.panel->ActiveSelf());
    // No step has run since the click in LoadShopScene(), so this is the first size of the opening
    // animation, which grows from 0.7 to 1 within 0.4 s.
    EXPECT_NEAR(shop.panel->GetTransform().LocalScale().x, 0.7f, 1e-4f);
    // The open button is locked while the store is open, which keeps a second click from opening
    // it again.
    EXPECT_FALSE(shop.startOpenButton->IsInteractable());
    StepSeconds(0.4);
    EXPECT_NEAR(shop.panel->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(shop.panel->GetComponent<CanvasGroup>()->alpha, 1.0f, 1e-4f);
    shop.panelButtons->OnClickStoreCloseButton();
    // The button is usable again as soon as closing starts, while the panel itself only has to be
    // inactive 0.3 s later.
    EXPECT_TRUE(shop.startOpenButton->IsInteractable());
    StepSeconds(0.3);
    EXPECT_FALSE(shop.panel->ActiveSelf());
}

TEST_F(ShopManagerTest, StoredChoiceIsOnlyTakenForAnUnlockedKnownTree) {
    struct Case {
        int chosen;
        int cherry, pear;
        TreeType expected;
    };
    // 3 is the cherry. It is taken when unlocked, but with only the pear unlocked the level gets
    // the pear. 99 and -5 name no tree: the first falls back to the apple as nothing is unlocked,
    // the second to the pear, which comes before the cherry when both are unlocked.
    for (const Case& c : {Case{3, 1, 0, TreeType::Cherry}, Case{3, 0, 1, TreeType::Pear},
                          Case{99, 0, 0, TreeType::Apple}, Case{-5, 1, 1, TreeType::Pear}}) {
        // All three keys are written in each round, so no unlock carries over from the case
        // before.
        PreferenceStore::SetInt(ShopManager::kChosenTreeKey, c.chosen);
        PreferenceStore::SetInt("CherryUnlock", c.cherry);
        PreferenceStore::SetInt("PearUnlock", c.pear);
        EXPECT_EQ(ShopManager::TreeForLevel(), c.expected) << c.chosen;
    }
}

// Plays the shipped levels: the cherry is bought in the shop of the first level, then the first
// level whose file names no tree kind is won, and its fruit are cherries.
TEST_F(ShopManagerTest, BuyingTheCherryThenWinningALevelWithoutAKindGrowsACherryTree) {
    const auto dir = LevelChecker::DefaultLevelDir();
    const auto shipped = Testing::ShippedLevels::Load(false);
    ASSERT_TRUE(shipped.problem.empty()) << shipped.problem;
    std::string openScene;
    int openIndex = 0;
    // Stops at the first level whose file leaves the tree kind open; its place in the list is kept
    // along with its scene name.
    for (size_t i = 0; i < shipped.nums.size() && openScene.empty(); ++i)
        if (!shipped.levels.at(shipped.nums[i]).tree.kind) {
            openScene = Testing::ShippedLevels::SceneName(shipped.nums[i]);
            openIndex = static_cast<int>(i);
        }
    shipped.RegisterScenes();
    ASSERT_FALSE(openScene.empty());
    // The stored level counts from 1 and the index from 0, so index 0 is stored as level 1.
    PreferenceStore::SetInt("currentLevel", openIndex + 1);
    ASSERT_TRUE(Runtime::LoadSceneNow(openScene));
    Step(2);
    auto* m = Runtime::FindObjectOfType<ShopManager>(true);
    ASSERT_NE(m, nullptr);
    Runtime::FindObjectOfType<UIButtonHandler>(true)->OnClickStoreOpenButton();
    m->TreeButtons()[3]->Click();
    m->BuyButton()->Click();

    Testing::ScratchDir scratch{"maplewick_shop"};
    const char* keep = std::getenv("MAPLEWICK_SHOT_DIR");
    // The picture goes to the folder named by the environment variable, where it can be looked at
    // later, or else to the scratch folder.
    const std::filesystem::path out = keep ? std::filesystem::path(keep) : scratch.Path();
    std::filesystem::create_directories(out);
    // Lets the opening animation, done within 0.4 s, finish before the picture is taken.
    StepSeconds(0.5);
    auto renderer = Renderer2D::CreateOffscreen(540, 960);
    SceneDrawCollector collector;
    DrawList drawList;
    // The collector gets the same 540 by 960 as the offscreen target, so the layout fits the
    // picture.
    renderer->Draw(drawList, collector.Collect(drawList, {540, 960}));
    EXPECT_TRUE(renderer->SavePng((out / "shop_open.png").string()));

    // The tree of a scene is grown from what was unlocked when the scene was built; the mini
    // game taps its fruit away, so their colour is read before the level is played.
    ASSERT_TRUE(Runtime::LoadSceneNow(openScene));
    Step(1);
    auto* tree = Testing::PlayedLevel().tree.Get();
    ASSERT_NE(tree, nullptr);
    ASSERT_FALSE(tree->fruitList.empty());
    const Color cherry = Color::FromHex(0xB0173A);
    // Every fruit is compared, channel by channel with a small tolerance, since the material holds
    // its colour as floats.
    for (auto* fruit : tree->fruitList) {
        const Color c = fruit->_meshRenderer->GetMaterial().GetColor(GameNames::MaterialProperties::BaseColor);
        EXPECT_NEAR(c.r, cherry.r, 1e-3f);
        EXPECT_NEAR(c.g, cherry.g, 1e-3f);
        EXPECT_NEAR(c.b, cherry.b, 1e-3f);
    }
    auto player = std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(dir, true));
    Runtime::SetInputSource(player);
    // A time limit, so that a level that is neither won nor lost ends the loop instead of hanging
    // the test.
    const double giveUp = Now() + 60;
    while (player->LevelsWon() == 0 && player->LevelsLost() == 0 && Now() < giveUp) Step(1, 1.0f / 30);
    // The loop also ends on a loss or at the time limit, and in both cases the count of won levels
    // is not 1.
    EXPECT_EQ(player->LevelsWon(), 1);
    EXPECT_EQ(Testing::PlayedLevel().tree.Get(), tree);  // the grown tree is the one checked
}

}  // namespace
