#pragma once
// Runs the reactions of a whole root as waves along its segments: absorbing (tip first, then
// back to the oldest segment, then the decorative segments), crushing, poisoning and branch
// growth. Every per-segment step is one delayed call scheduled at once, its delay encoding the
// segment's place in the wave. It also tells the pot how long the effect lasts.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Types.h"
#include "roots/LiquidType.h"

namespace Orvane::Maplewick {

class RootCreator;
class RootPart;

class RootEffectHandler : public Engine::Component {
public:
    explicit RootEffectHandler(CoreFramework::LevelContext& level) : _level(level) {}

    /// What a level sets for one root's waves.
    struct Settings {
        /// The root whose segments the waves run along. Required.
        RootCreator* root = nullptr;
        /// Speed of the absorbing wave along the real segments; must be greater than 0.
        float waterSpeed = 1;
        /// Shake of each segment in the crush wave.
        float crushStrength = 0.05f;
    };
    /// Takes the root and its tuning; call once, before the first frame. A missing root is
    /// logged as an error (and stops a debug build).
    void Configure(const Settings& settings);
    /// Decorative segments that join the absorbing wave after the real root, in wave order.
    void AddFakeParts(const std::vector<RootPart*>& parts);

    RootCreator* GetRootCreator() const { return rootCreator; }
    const std::vector<RootPart*>& FakeRootParts() const { return fakeRootParts; }
    float WaterSpeed() const { return waterSpeed; }
    float CrushStrength() const { return crushStrength; }

    void AbsorbWater(float growStrength);
    void AbsorbPoison(float growStrength);
    void MakeAbsorbingEffect(float growStrength, Engine::Color color, Enums::LiquidType liquidType);
    /// Shakes the root segment by segment from the tip; returns how long the crush lasts.
    float MakeCrushEffect();
    /// Every segment turns to its poison colour over 3 s and thins.
    void MakePoisonEffect(float scaleStrength);
    /// Side branches at random segments: ceil(0.2 x segments) of them.
    void MakeBranchAnimations();

    void Start() override;

private:
    CoreFramework::LevelContext& _level;
    int RealCount() const;
    RootCreator* rootCreator = nullptr;
    std::vector<RootPart*> fakeRootParts;
    float fakePartsStrengthMultiplayer = 0.5f;
    float waterSpeed = 1;
    Engine::Color waterAbsorbColor{0.4f, 0.7f, 1, 1};
    Engine::Color poisonAbsorbColor{0.5f, 0.9f, 0.2f, 1};
    float crushStrength = 0.05f;
    /// The creator's own list, so segments created later take part.
    const std::vector<RootPart*>* _rootParts = nullptr;
};

}  // namespace Orvane::Maplewick
