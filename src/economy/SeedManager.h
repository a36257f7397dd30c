#pragma once
// The seed bar: three slots of a set, filled by seeds collected in levels and stored one per
// won level. A collected seed flies from the level into its slot.
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace Engine {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace Engine

namespace Orvane::Maplewick {

class SeedManager : public Engine::Component {
public:
    /// The three slots of the bar (content).
    Engine::Image* _firstSeed = nullptr;
    Engine::Image* _secondSeed = nullptr;
    Engine::Image* _thirdSeed = nullptr;
    /// The seed bar (content); its object is shown when a seed is collected.
    Engine::CanvasGroup* _seedCanvasGroup = nullptr;
    /// Slot sprites for a collected and an empty slot (resource paths).
    std::string _seedActiveImage;
    std::string _seedPassiveImage;
    /// Length of a seed's flight in seconds.
    float MOVEMENT_DURATION_TIME = 4;
    /// The level's seed object, which flies to the bar.
    Engine::GameObject* test = nullptr;
    /// The camera that works out where on the bar the seed lands.
    Engine::Camera* _camera = nullptr;

    /// What the level scene wires in: the bar, its slots and sprites, the seed and the camera.
    struct Settings {
        Engine::Image* slots[3] = {nullptr, nullptr, nullptr};
        Engine::CanvasGroup* bar = nullptr;
        std::string activeSprite;
        std::string passiveSprite;
        Engine::GameObject* seed = nullptr;
        Engine::Camera* camera = nullptr;
    };
    void Configure(const Settings& settings);

    bool isFirstUnlocked = false;
    bool isSecondUnlocked = false;
    bool isThirdUnlocked = false;

    // A stored slot also lights its sprite and sets its flag when it is read.
    bool IsFirstSeedUnlocked() { return ReadSlot("FirstSeedUnlock", isFirstUnlocked, _firstSeed); }
    bool IsSecondSeedUnlocked() { return ReadSlot("SecondSeedUnlock", isSecondUnlocked, _secondSeed); }
    bool IsThirdSeedUnlocked() { return ReadSlot("ThirdSeedUnlock", isThirdUnlocked, _thirdSeed); }
    void SetFirstSeedUnlocked(bool v) { WriteSlot("FirstSeedUnlock", isFirstUnlocked, _firstSeed, v); }
    void SetSecondSeedUnlocked(bool v) { WriteSlot("SecondSeedUnlock", isSecondUnlocked, _secondSeed, v); }
    void SetThirdSeedUnlocked(bool v) { WriteSlot("ThirdSeedUnlock", isThirdUnlocked, _thirdSeed, v); }

    /// Reads the three slots in order; a stored complete set is cleared.
    void GetSeedData();
    void ClearSeedData();
    /// Stores at most one seed collected in this level: the first slot flagged but not stored.
    void CheckSeedData();
    void HideSeedForRandomLevels();
    void SetCanvasGroup(bool isOpened);
    /// Flies the level's seed into the slot `seedImage`; the third seed of a set slides the bar.
    void MoveSeedToUI(Engine::Image* seedImage);
    const Engine::Sequence& CurrentSequence() const { return sequence; }

    void Start() override { GetSeedData(); }

protected:
    void Awake() override;

private:
    bool ReadSlot(const char* key, bool& flag, Engine::Image* slot);
    void WriteSlot(const char* key, bool& flag, Engine::Image* slot, bool v);
    void SetSprite(Engine::Image* slot, const std::string& sprite);
    void PopSlot(Engine::Image* slot, float backDelay);

    Engine::Sequence sequence;
};

}  // namespace Orvane::Maplewick
