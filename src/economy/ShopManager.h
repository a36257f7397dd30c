#pragma once
// The tree shop's panel: picks one of the four trees and unlocks it with the buy button. An
// unlock is free (the wallet is never touched) and is one preference int per tree.
#include <array>
#include <string>

#include "economy/TreeType.h"
#include "platform/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

class ShopManager : public Engine::Component {
public:
    /// The shop panel's buttons, labels and tree pictures.
    struct Settings {
        Engine::Button* _appleTree = nullptr;
        Engine::Button* _orangeTree = nullptr;
        Engine::Button* _pearTree = nullptr;
        Engine::Button* _cherryTree = nullptr;
        Engine::Button* _buyButton = nullptr;
        /// Each tree's name under its picture, in TreeType order: locked, unlocked or chosen.
        std::array<Engine::Text*, 4> _names{};
        /// Sprite an unlocked apple's button shows; the other trees have their own.
        std::string _unlockedImage;
        std::string _orangeUnlockedImage;
        std::string _pearUnlockedImage;
        std::string _cherryUnlockedImage;
    };
    /// The four tree buttons (apple, orange, pear, cherry) and the buy button, for whoever
    /// presses them on the player's behalf.
    std::array<Engine::Button*, 4> TreeButtons() const { return {_appleTree, _orangeTree, _pearTree, _cherryTree}; }
    Engine::Button* BuyButton() const { return _buyButton; }
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        _appleTree = settings._appleTree;
        _orangeTree = settings._orangeTree;
        _pearTree = settings._pearTree;
        _cherryTree = settings._cherryTree;
        _buyButton = settings._buyButton;
        _names = settings._names;
        _unlockedImage = settings._unlockedImage;
        _orangeUnlockedImage = settings._orangeUnlockedImage;
        _pearUnlockedImage = settings._pearUnlockedImage;
        _cherryUnlockedImage = settings._cherryUnlockedImage;
    }
    // Preference keys, 1 = unlocked.
    static constexpr const char* kAppleKey = "AppleUnlock";
    static constexpr const char* kOrangeKey = "OrangeUnlock";
    static constexpr const char* kPearKey = "PearUnlock";
    static constexpr const char* kCherryKey = "CherryUnlock";
    /// The tree last selected among the unlocked ones, which a level without its own kind grows.
    static constexpr const char* kChosenTreeKey = "ShopTree";

    TreeType treeType = TreeType::Apple;

    void Start() override;
    /// Every tree's name as its state is: "locked", its name, or the chosen one's name in green.
    void RefreshTrees();

    bool IsAppleUnlocked();
    void SetAppleUnlocked(bool unlocked);
    bool IsOrangeUnlocked();
    void SetOrangeUnlocked(bool unlocked);
    bool IsPearUnlocked();
    void SetPearUnlocked(bool unlocked);
    bool IsCherryUnlocked();
    void SetCherryUnlocked(bool unlocked);

    void ListenButtonEvents();
    void OnClickAppleTree();
    void OnClickOrangeTree();
    void OnClickPearTree();
    void OnClickCherryTree();
    void OnClickBuyButton();
    void SetButtonInteractable(bool isInteractable);

    static bool IsUnlocked(TreeType tree);
    /// The tree a level that names no kind grows: the last selected unlocked tree, else the first
    /// unlocked one, else the apple.
    static TreeType TreeForLevel();

private:
    Engine::Button* _appleTree = nullptr;
    Engine::Button* _orangeTree = nullptr;
    Engine::Button* _pearTree = nullptr;
    Engine::Button* _cherryTree = nullptr;
    Engine::Button* _buyButton = nullptr;
    std::array<Engine::Text*, 4> _names{};
    std::string _unlockedImage;
    std::string _orangeUnlockedImage;
    std::string _pearUnlockedImage;
    std::string _cherryUnlockedImage;
    Engine::Button* ButtonOf(TreeType tree) const;
    const std::string& UnlockedImageOf(TreeType tree) const;
    bool ReadUnlocked(TreeType tree);
    void WriteUnlocked(TreeType tree, bool unlocked);
    void Select(TreeType tree);
    void ShowUnlockedSprite(TreeType tree);
};
