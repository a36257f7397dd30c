#pragma once
// One level scene's services and play flags. The builder's first step puts it on the scene's
// first object, so the scene owns it and it goes with the scene; the steps fill its slots as
// they create the services and hand it to what they build. Nothing of a level is found through
// a global: a new scene starts from fresh flags and empty slots.
//
// The slots name classes of the folders above core only by declaration: a piece may use a slot
// when it may include that service's header, so the layers stay as they are.
#include <memory>
#include <string>

#include "core/PlayFlags.h"
#include "platform/Component.h"
#include "platform/EngineError.h"

class Pooler;
class RootHeadCircleClipper;
class RootManager;
class WaterAreaManager;
class WaterIncreaser;
namespace CoreFramework {
class CoinManager;
class FeedBackManager;
class LevelFlow;
}  // namespace CoreFramework
namespace Orvane::Maplewick {
class BonusCoinManager;
class CameraManager;
class CameraMinimumHeightData;
class EndLevelMiniGame;
class FlowerPotAnimationHandler;
class FlowerUnlockData;
class LevelManager;
class ScreenStack;
class SeedManager;
class UIManager;
class UnlockManager;
}  // namespace Orvane::Maplewick
namespace Orvane::Maplewick::Digging {
class DiggingController;
}
namespace Orvane::Maplewick::GameManagement {
class TreeManager;
}  // namespace Orvane::Maplewick::GameManagement
namespace Orvane::Maplewick::Input {
class InputController;
class InputManager;
class MaxDistanceSetter;
}  // namespace Orvane::Maplewick::Input
namespace Orvane::Maplewick::UI {
class MiniGameTutorial;
class Tutorial;
}  // namespace Orvane::Maplewick::UI
namespace Engine {
class Scene;
}

namespace CoreFramework {

/// One service of the level: empty until its step sets it, and empty again once the service's
/// object is destroyed (the scene's teardown runs every OnDestroy before anything is freed).
template <class T>
class LevelSlot {
public:
    explicit LevelSlot(const char* name) : _name(name) {}
    LevelSlot(const LevelSlot&) = delete;
    LevelSlot& operator=(const LevelSlot&) = delete;

    /// Records the service (nullptr empties the slot).
    template <class U>
    void Set(U* service) {
        _ptr = service;
        _life = service ? static_cast<const Engine::Component*>(service)->LifeToken() : std::weak_ptr<const char>{};
    }
    /// The service, or nullptr when the level has none (or it is gone).
    T* Get() const { return _life.expired() ? nullptr : _ptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// The service. Throws KeyNotFoundError naming it when the level has none: a piece that
    /// needs it was built into a level without it.
    T& operator*() const { return *Require(); }
    T* operator->() const { return Require(); }

private:
    T* Require() const {
        if (T* p = Get()) return p;
        throw Engine::KeyNotFoundError(std::string("The level has no ") + _name);
    }
    const char* _name;
    T* _ptr = nullptr;
    std::weak_ptr<const char> _life;
};

class LevelContext : public Engine::Component {
public:
    /// What may happen now and what kind of level this is; the game manager's states write it.
    PlayFlags flags;
    /// One-time explanation labels showing now (they come one at a time).
    int oneTimeLabelsShown = 0;

    // The game flow the lower folders ask for the lose and mini-game states (the game manager's).
    LevelFlow* flow = nullptr;

    LevelSlot<Orvane::Maplewick::LevelManager> levels{"LevelManager"};
    LevelSlot<Orvane::Maplewick::UIManager> ui{"UIManager"};
    LevelSlot<Orvane::Maplewick::CameraManager> cameras{"CameraManager"};
    LevelSlot<Orvane::Maplewick::CameraMinimumHeightData> cameraFloor{"CameraMinimumHeightData"};
    LevelSlot<Orvane::Maplewick::Input::InputManager> input{"InputManager"};
    LevelSlot<Orvane::Maplewick::Input::InputController> steering{"InputController"};
    LevelSlot<Orvane::Maplewick::Input::MaxDistanceSetter> maxDistance{"MaxDistanceSetter"};
    /// The root path that most recently accepted a dig point.
    LevelSlot<Orvane::Maplewick::Digging::DiggingController> lastDug{"DiggingController"};
    LevelSlot<RootHeadCircleClipper> tipClipper{"RootHeadCircleClipper"};
    LevelSlot<CoinManager> coins{"CoinManager"};
    LevelSlot<Orvane::Maplewick::BonusCoinManager> bonusCoins{"BonusCoinManager"};
    LevelSlot<Orvane::Maplewick::SeedManager> seeds{"SeedManager"};
    LevelSlot<Orvane::Maplewick::FlowerUnlockData> flowers{"FlowerUnlockData"};
    LevelSlot<Orvane::Maplewick::UnlockManager> unlocks{"UnlockManager"};
    LevelSlot<RootManager> roots{"RootManager"};
    LevelSlot<WaterAreaManager> pools{"WaterAreaManager"};
    LevelSlot<WaterIncreaser> water{"WaterIncreaser"};
    LevelSlot<Orvane::Maplewick::GameManagement::TreeManager> tree{"TreeManager"};
    LevelSlot<Orvane::Maplewick::EndLevelMiniGame> miniGame{"EndLevelMiniGame"};
    LevelSlot<Orvane::Maplewick::FlowerPotAnimationHandler> pot{"FlowerPotAnimationHandler"};
    LevelSlot<FeedBackManager> feedback{"FeedBackManager"};
    LevelSlot<Orvane::Maplewick::UI::Tutorial> tutorial{"Tutorial"};
    LevelSlot<Orvane::Maplewick::UI::MiniGameTutorial> miniGameTutorial{"MiniGameTutorial"};
    LevelSlot<Orvane::Maplewick::ScreenStack> screens{"ScreenStack"};
    LevelSlot<Pooler> pooler{"Pooler"};

    /// The game flow. Throws NullReferenceError when the level has none (no game manager).
    LevelFlow& Flow() const;

    /// The context of a level scene (on its first object), or nullptr for a scene without one
    /// (the boot scene). For what stands outside the level: the app, replays, the autoplayer.
    static LevelContext* InScene(const Engine::Scene& scene);
    /// The context of the scene being played, or nullptr.
    static LevelContext* Active();
};

}  // namespace CoreFramework
