/*
 * Unlocks and selects the shop's trees, with the preference store as the one record of what is
 * unlocked and which tree is chosen; both are read from it afresh each time. A click on a tree
 * goes through Select, which remembers it in treeType, and the buy button later unlocks whatever
 * treeType holds. Both paths end in RefreshTrees, which redraws the names from the store, so the
 * store has to be written first. TreeForLevel and IsUnlocked are static and need no panel.
 */
#include "economy/ShopManager.h"

#include <array>

#include "core/Texts.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"

namespace {

struct TreeInfo {
    const char* key;
    const char* name;
};
// Indexed by TreeType's value, so the rows must stay in the enum's order; kNameKeys in
// RefreshTrees and the _names labels follow the same order.
constexpr std::array<TreeInfo, 4> kTrees{{{ShopManager::kAppleKey, "Apple"},
                                          {ShopManager::kOrangeKey, "Orange"},
                                          {ShopManager::kPearKey, "Pear"},
                                          {ShopManager::kCherryKey, "Cherry"}}};

// The mask keeps the index inside the four rows whatever the value: 5 & 3 is 1, the orange row. It
// fits only while the table has four rows.
const TreeInfo& Info(TreeType tree) {
    return kTrees[static_cast<size_t>(tree) & 3];
}

const char* Bool(bool b) {
    return b ? "True" : "False";
}

}  // namespace

// Only a stored 1 counts as unlocked; a missing key falls back to 0, locked. Unlike ReadUnlocked
// this touches no sprite.
bool ShopManager::IsUnlocked(TreeType tree) {
    return Engine::PreferenceStore::GetInt(Info(tree).key, 0) == 1;
}

TreeType ShopManager::TreeForLevel() {
    // The fallback -1 fails the range check below, so a player who has chosen nothing goes on to
    // the search.
    const int chosen = Engine::PreferenceStore::GetInt(kChosenTreeKey, -1);
    // The stored choice is outside input: only a known, still unlocked tree counts.
    if (chosen >= 0 && chosen < static_cast<int>(kTrees.size()) && IsUnlocked(static_cast<TreeType>(chosen)))
        return static_cast<TreeType>(chosen);
    // Enum order decides: with pear and cherry unlocked and no usable choice, pear is returned.
    for (size_t i = 0; i < kTrees.size(); ++i)
        if (IsUnlocked(static_cast<TreeType>(i))) return static_cast<TreeType>(i);
    return TreeType::Apple;
}

void ShopManager::Start() {
    // Building this message does more than log: each of the four reads also puts the unlocked
    // sprite on its tree's button, so without this line the pictures of unlocked trees would not
    // be set at the start.
    Engine::Log::Debug(std::string("Shop trees unlocked at the level start: Orange ") + Bool(IsOrangeUnlocked()) +
                       ", Pear " + Bool(IsPearUnlocked()) + ", Cherry " + Bool(IsCherryUnlocked()) + ", Apple " +
                       Bool(IsAppleUnlocked()));
    ListenButtonEvents();
    RefreshTrees();
}

void ShopManager::RefreshTrees() {
    static constexpr std::array<const char*, 4> kNameKeys{"shop.tree.apple", "shop.tree.orange", "shop.tree.pear",
                                                          "shop.tree.cherry"};
    // With no stored choice this is -1, which equals no index, so no name turns green.
    const int chosen = Engine::PreferenceStore::GetInt(kChosenTreeKey, -1);
    for (size_t i = 0; i < kTrees.size(); ++i) {
        const auto tree = static_cast<TreeType>(i);
        const bool unlocked = IsUnlocked(tree);
        Engine::Text* name = _names[i];
        if (!name) continue;
        if (unlocked) {
            CoreFramework::Texts::Set(*name, kNameKeys[i]);
            // The tree levels grow when they leave the kind to the player.
            name->color = Engine::Color::FromHex(static_cast<int>(i) == chosen ? 0x1D8348 : 0x2D3436);
        } else {
            CoreFramework::Texts::Set(*name, "shop.locked", {{"tree", CoreFramework::Texts::Get(kNameKeys[i])}});
            name->color = Engine::Color::FromHex(0x636E72);
        }
    }
}

Engine::Button* ShopManager::ButtonOf(TreeType tree) const {
    switch (tree) {
        case TreeType::Apple:
            return _appleTree;
        case TreeType::Orange:
            return _orangeTree;
        case TreeType::Pear:
            return _pearTree;
        case TreeType::Cherry:
            return _cherryTree;
    }
    return nullptr;
}

const std::string& ShopManager::UnlockedImageOf(TreeType tree) const {
    switch (tree) {
        case TreeType::Orange:
            return _orangeUnlockedImage;
        case TreeType::Pear:
            return _pearUnlockedImage;
        case TreeType::Cherry:
            return _cherryUnlockedImage;
        case TreeType::Apple:
            break;
    }
    return _unlockedImage;
}

// Sets the unlocked picture and has no counterpart for locked trees, so writing false through
// WriteUnlocked leaves the button's sprite as it was.
void ShopManager::ShowUnlockedSprite(TreeType tree) {
    Engine::Button* button = ButtonOf(tree);
    if (!button) return;
    if (auto* image = button->GetGameObject().GetComponent<Engine::Image>()) image->SetSprite(UnlockedImageOf(tree));
}

// Every tree follows the apple's handling: reading an unlocked tree shows its unlocked sprite.
bool ShopManager::ReadUnlocked(TreeType tree) {
    const bool unlocked = IsUnlocked(tree);
    if (unlocked)
        ShowUnlockedSprite(tree);
    else if (tree == TreeType::Apple)
        Engine::Log::Debug("Shop: the apple tree reads as locked (Apple returned false)");
    return unlocked;
}

void ShopManager::WriteUnlocked(TreeType tree, bool unlocked) {
    Engine::PreferenceStore::SetInt(Info(tree).key, unlocked ? 1 : 0);
    if (unlocked) ShowUnlockedSprite(tree);
}

bool ShopManager::IsAppleUnlocked() {
    return ReadUnlocked(TreeType::Apple);
}
void ShopManager::SetAppleUnlocked(bool unlocked) {
    WriteUnlocked(TreeType::Apple, unlocked);
}
bool ShopManager::IsOrangeUnlocked() {
    return ReadUnlocked(TreeType::Orange);
}
void ShopManager::SetOrangeUnlocked(bool unlocked) {
    WriteUnlocked(TreeType::Orange, unlocked);
}
bool ShopManager::IsPearUnlocked() {
    return ReadUnlocked(TreeType::Pear);
}
void ShopManager::SetPearUnlocked(bool unlocked) {
    WriteUnlocked(TreeType::Pear, unlocked);
}
bool ShopManager::IsCherryUnlocked() {
    return ReadUnlocked(TreeType::Cherry);
}
void ShopManager::SetCherryUnlocked(bool unlocked) {
    WriteUnlocked(TreeType::Cherry, unlocked);
}

void ShopManager::ListenButtonEvents() {
    const std::array<std::pair<Engine::Button*, void (ShopManager::*)()>, 5> wiring{{
        {_buyButton, &ShopManager::OnClickBuyButton},
        {_appleTree, &ShopManager::OnClickAppleTree},
        {_orangeTree, &ShopManager::OnClickOrangeTree},
        {_pearTree, &ShopManager::OnClickPearTree},
        {_cherryTree, &ShopManager::OnClickCherryTree},
    }};
    for (const auto& [button, handler] : wiring) {
        if (!button) continue;
        // Clearing first means a second call does not make a handler run twice per click; it also
        // drops listeners others have added to these buttons.
        button->onClick.Clear();
        button->onClick.Add(this, handler);
    }
}

// A locked tree can be selected too: treeType then names what the buy button will unlock, while
// the stored choice stays. With apple chosen, a click on a locked pear enables buying but keeps
// apple green, and the purchase then stores 2 for pear.
void ShopManager::Select(TreeType tree) {
    treeType = tree;
    const bool unlocked = ReadUnlocked(tree);
    SetButtonInteractable(!unlocked);
    if (unlocked) Engine::PreferenceStore::SetInt(kChosenTreeKey, static_cast<int>(tree));
    Engine::Log::Debug(std::string("Shop: Clicked ") + Info(tree).name + " Tree");
    RefreshTrees();
}

void ShopManager::OnClickAppleTree() {
    Select(TreeType::Apple);
}
void ShopManager::OnClickOrangeTree() {
    Select(TreeType::Orange);
}
void ShopManager::OnClickPearTree() {
    Select(TreeType::Pear);
}
void ShopManager::OnClickCherryTree() {
    Select(TreeType::Cherry);
}

void ShopManager::OnClickBuyButton() {
    // The write comes before the read, so the read returns the new state and the button is
    // switched off. Before a first click treeType still has its default, so buying unlocks the
    // apple.
    WriteUnlocked(treeType, true);
    const bool unlocked = ReadUnlocked(treeType);
    SetButtonInteractable(!unlocked);
    // The tree just bought is the one the player picked.
    Engine::PreferenceStore::SetInt(kChosenTreeKey, static_cast<int>(treeType));
    Engine::Log::Debug(std::string("Shop: ") + Info(treeType).name + " Unlocked " + Bool(unlocked));
    RefreshTrees();
}

void ShopManager::SetButtonInteractable(bool isInteractable) {
    if (!_buyButton) return;
    _buyButton->SetInteractable(isInteractable);
    // Greyed out, so the player sees there is nothing to unlock; both fills keep the white
    // caption readable (the layout's go green, and a dark grey).
    if (auto* image = _buyButton->GetGameObject().GetComponent<Engine::Image>())
        image->color = isInteractable ? Engine::Color::FromHex(0x1D8348) : Engine::Color::FromHex(0x636E72);
}
