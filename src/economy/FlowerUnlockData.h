#pragma once
// The player's flower collection: the current flower type (0 to 7) and its growth stage, kept
// across levels, and the flower shown in each normal level. A normal win grows the flower by a
// stage; a completed seed set moves on to the next type; after the last type random levels
// begin, where every win picks a random type and stage.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace Orvane::Maplewick {

class FlowerUnlockData : public Engine::Component {
public:
    explicit FlowerUnlockData(CoreFramework::LevelContext& level) : _level(level) {}

    /// One template per flower type; each template's children are its growth stages in order.
    std::vector<Engine::Template> flowerList;
    /// Growth stages used for the stage limits.
    int flowerCount = 4;

    static constexpr int kLastType = 7;
    static constexpr int kLastStage = 4;

    static int FlowerTypeCount();
    static int FlowerCount();
    static bool IsRandomLevel();

    /// Shows the current flower: a copy of the type's template with the stage's child active.
    void GetFlowerType();
    void IncreaseFlowerType();
    void IncreaseFlowerCount();
    void SetRandomFlowerTypeAndCount();
    /// The flower progress of a won normal level: random in random levels, else the next stage,
    /// or the next type when the level's seed completed a set (nothing past the last type).
    void AdvanceOnWin(bool thirdSeedCollected);

    /// The copy GetFlowerType made (null before, or when the type has no template).
    Engine::GameObject* ShownFlower() const { return _shown; }

    void Awake() override;
    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    Engine::GameObject* _shown = nullptr;
};

}  // namespace Orvane::Maplewick
