#pragma once
// The level tutorial: a hand over a dimmed screen until the player starts dragging, then a hand
// at the first water pool, then one at the finishing water once a pool has been drunk. While it
// lives the game manager's tutorial flag is up, so the root tip moves the hands on.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"

class ItemUnlock;

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class Tutorial : public Engine::Component {
public:
    explicit Tutorial(CoreFramework::LevelContext& level) : _level(level) {}

    static constexpr float kAnimationDelay = 2.0f;
    /// How dark the level stands behind an introduction card.
    static constexpr float kDimAlpha = 0.45f;

    /// The tutorial's parts on the canvas.
    struct Settings {
        /// The dim behind the intro hand.
        Engine::GameObject* background = nullptr;
        /// The hands pointing at the first water and at the finishing water.
        Engine::GameObject* firstWaterHand = nullptr;
        Engine::GameObject* finishWaterHand = nullptr;
        /// The level's one instruction, hidden while an introduction card says something else.
        Engine::GameObject* line = nullptr;
    };
    /// Takes its parts; call once, before its first frame.
    void Configure(const Settings& settings) {
        background = settings.background;
        firstWaterHand = settings.firstWaterHand;
        finishWaterHand = settings.finishWaterHand;
        line = settings.line;
    }
    /// The level's intro cards, which another step makes after the tutorial: a tap that closes
    /// one is not the player's first drag.
    void WaitForCards(std::vector<ItemUnlock*> cards) { introCards = std::move(cards); }
    /// The intro still waits to start its animation.
    bool isTutorial = true;
    /// The first release of the pointer has happened.
    bool isFirstTap = false;

    /// The hand's animation: a component on this object (content); may be none.
    Engine::Component* Animator() const;

    void SetTutorial();
    void HideWaterHands(bool firstWater, bool finishWater);
    /// The intro has been dismissed by the first hold.
    bool IntroDismissed() const { return _isWaterAbsorbed; }
    /// Whether one of the level's introduction cards is on screen.
    bool CardShowing() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    CoreFramework::LevelContext& _level;
    Engine::GameObject* background = nullptr;
    Engine::GameObject* firstWaterHand = nullptr;
    Engine::GameObject* finishWaterHand = nullptr;
    Engine::GameObject* line = nullptr;
    std::vector<ItemUnlock*> introCards;
    /// An intro card is open, or the press that closed one is not yet released.
    bool CardHasThePointer(bool held);

    bool _isWaterAbsorbed = false;
    bool _cardPress = false;
};

}  // namespace Orvane::Maplewick::UI
