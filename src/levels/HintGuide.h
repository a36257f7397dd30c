#pragma once
// Helps a player who is stuck on a level. From the second failed attempt on (until the level is
// won) the fail card offers "Show me the way" beside "Try again"; taking it counts the hint,
// restarts the level and draws the route planner's way along the soil from the start. A level
// the planner finds no route through offers nothing and the card says why.
#include <memory>
#include <string>

#include "core/ScreenCode.h"
#include "core/StaticRegistry.h"
#include "levels/LevelDefinition.h"
#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Orvane::Maplewick {
class LevelManager;
class UIManager;
}  // namespace Orvane::Maplewick

namespace Orvane::Maplewick::Input {
class InputManager;
}

namespace Orvane::Maplewick::Levels {

class HintLine;

class HintGuide : public Engine::Component {
public:
    /// What a builder sets on it.
    struct Settings {
        LevelManager* levels = nullptr;
        UIManager* ui = nullptr;
        Input::InputManager* input = nullptr;
        HintLine* line = nullptr;
        /// The scene and the level file it was built from: what the planner routes.
        std::string sceneName;
        std::shared_ptr<const LevelDefinition> level;
        /// On the fail screen: the hint's button, "Try again", and the line saying why there is none.
        Engine::Button* hintButton = nullptr;
        Engine::Button* tryAgainButton = nullptr;
        Engine::Text* noHintText = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        levels = settings.levels;
        ui = settings.ui;
        input = settings.input;
        line = settings.line;
        sceneName = settings.sceneName;
        level = settings.level;
        hintButton = settings.hintButton;
        tryAgainButton = settings.tryAgainButton;
        noHintText = settings.noHintText;
    }
    /// What the fail card shows of the hint.
    enum class Offer { None, Finding, Ready, NoRoute };

    Offer CurrentOffer() const { return _offer; }
    /// The fail card's buttons: the hint's and "Try again".
    Engine::Button* HintButton() const { return hintButton; }
    Engine::Button* TryAgainButton() const { return tryAgainButton; }
    /// The line the way is drawn with.
    HintLine* GetLine() const { return line; }
    /// The fail card's line saying why there is no hint; null without a fail card.
    Engine::Text* NoHintText() const { return noHintText; }
    /// Takes the hint the fail card offers: counts it and restarts the level with the way shown.
    /// False (and nothing happens) when no route is ready.
    bool TakeHint();
    /// The player's text on the fail card for a level without a route.
    static std::string NoRouteText(const std::string& failure);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    LevelManager* levels = nullptr;
    UIManager* ui = nullptr;
    Input::InputManager* input = nullptr;
    HintLine* line = nullptr;
    std::string sceneName;
    std::shared_ptr<const LevelDefinition> level;
    Engine::Button* hintButton = nullptr;
    Engine::Button* tryAgainButton = nullptr;
    Engine::Text* noHintText = nullptr;
    void OnScreenOpened(ScreenCode code);
    void OnPress(Engine::Vec3 position);
    void RefreshOffer();
    void ShowWay();
    void PlaceTryAgain(bool beside);

    Offer _offer = Offer::None;
    bool _showWhenReady = false;
    bool _taken = false;
    bool _asked = false;
    std::weak_ptr<const char> _uiLife;
    std::weak_ptr<const char> _inputLife;

    // The hint taken on the fail card, for the reloaded scene of the same level to show.
    static inline int _pendingLevel = 0;
    static inline std::string _pendingScene;
    static inline const bool _registered =
        CoreFramework::StaticRegistry::Register("HintGuide pending hint", CoreFramework::StaticScope::Process, [] {
            _pendingLevel = 0;
            _pendingScene.clear();
        });
};

}  // namespace Orvane::Maplewick::Levels
