/*
 * Turns one call into a wave over a root by giving the segments, counted back from the end of the
 * creator's list, growing delays and letting RootPart do the visible work. Start has to run before
 * the real segments take part, since it fetches the list; until then RealCount is 0 and the loops
 * over it do nothing. Absorbing and crushing also set totalTime on the level's pot, when there is
 * one.
 */
#include "roots/RootEffectHandler.h"

#include <algorithm>

#include "audio/SoundBank.h"
#include "core/util/CollectionHelper.h"
#include "core/FunctionDelayUtility.h"
#include "core/LevelFlow.h"
#include "platform/Random.h"
#include "platform/RequiredSetting.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"
#include "tree/FlowerPotAnimationHandler.h"

namespace Orvane::Maplewick {

using Orvane::Core::Utility::FunctionDelayUtility;

namespace {
// A segment may be destroyed before its turn in the wave comes.
template <class F>
void AtSegment(RootPart* part, float delay, F step) {
    FunctionDelayUtility::CallDelayedFor(
        part, [part, step] { step(*part); }, delay);
}
}  // namespace

void RootEffectHandler::Configure(const Settings& settings) {
    Engine::RequireSetting(settings.root != nullptr, "RootEffectHandler", "its root");
    // The speed divides the delays in MakeAbsorbingEffect, so it cannot be zero: at speed 1 the
    // tenth segment from the tip reacts after 0.1 s, at speed 2 after 0.05 s.
    Engine::RequireSetting(settings.waterSpeed > 0, "RootEffectHandler", "a water speed above 0");
    rootCreator = settings.root;
    waterSpeed = settings.waterSpeed;
    crushStrength = settings.crushStrength;
}

void RootEffectHandler::AddFakeParts(const std::vector<RootPart*>& parts) {
    fakeRootParts.insert(fakeRootParts.end(), parts.begin(), parts.end());
}

void RootEffectHandler::Start() {
    if (rootCreator) _rootParts = &rootCreator->RootParts();
}

int RootEffectHandler::RealCount() const {
    return _rootParts ? static_cast<int>(_rootParts->size()) : 0;
}

void RootEffectHandler::AbsorbWater(float growStrength) {
    Audio::SoundBank::Play(Audio::SoundCue::AbsorbWave);
    MakeAbsorbingEffect(growStrength, waterAbsorbColor, Enums::LiquidType::Water);
}

void RootEffectHandler::AbsorbPoison(float growStrength) {
    MakeAbsorbingEffect(growStrength, poisonAbsorbColor, Enums::LiquidType::Poison);
}

void RootEffectHandler::MakeAbsorbingEffect(float growStrength, Engine::Color color, Enums::LiquidType liquidType) {
    const int n = RealCount();
    const int f = static_cast<int>(fakeRootParts.size());
    // Two seconds plus 0.01 s a segment, capped at 3 s: 50 real and 10 decorative segments give
    // 2.6 s, and from 100 segments on it stays at 3.
    if (auto* pot = _level.pot.Get()) pot->totalTime = std::min(static_cast<float>(n + f) * 0.01f + 2, 3.0f);
    for (int i = n - 1; i >= 0; --i) {
        float delay = static_cast<float>(n - i) * 0.01f / waterSpeed;
        // The segment is looked up now, not when its turn comes, so one created while the wave
        // runs does not join it.
        AtSegment((*_rootParts)[static_cast<size_t>(i)], delay, [growStrength, color, liquidType](RootPart& p) {
            p.MakeAbsorbEffect(growStrength, color, liquidType);
        });
    }
    // The decorative wave follows the real one at a fixed pace, whatever the water speed.
    const float fakeStrength = fakePartsStrengthMultiplayer * growStrength;
    for (int i = f - 1; i >= 0; --i) {
        RootPart* part = fakeRootParts[static_cast<size_t>(i)];
        // An empty entry is skipped but keeps its slot in the timing, because the delay comes from
        // the index.
        if (!part) continue;
        float delay = static_cast<float>(f - i) * 0.01f + static_cast<float>(n) * 0.01f;
        AtSegment(part, delay, [fakeStrength, color, liquidType](RootPart& p) {
            p.MakeAbsorbEffect(fakeStrength, color, liquidType);
        });
    }
}

float RootEffectHandler::MakeCrushEffect() {
    Audio::SoundBank::Play(Audio::SoundCue::RockCrash);
    const int n = RealCount();
    const int f = static_cast<int>(fakeRootParts.size());
    const float d = static_cast<float>(n + f) * 0.003f + 2;
    if (auto* pot = _level.pot.Get()) pot->totalTime = d;
    const float strength = crushStrength;
    for (int i = n - 1; i >= 0; --i)
        AtSegment((*_rootParts)[static_cast<size_t>(i)], static_cast<float>(n - i) * 0.003f,
                  [strength](RootPart& p) { p.MakeCrash(strength); });
    _level.Flow().ShakeCamera(1, 0.5f);
    return d;
}

void RootEffectHandler::MakePoisonEffect(float scaleStrength) {
    if (!_rootParts) return;
    for (RootPart* part : *_rootParts) part->MakePoison(scaleStrength, 3);
}

void RootEffectHandler::MakeBranchAnimations() {
    const int n = RealCount();
    const float a = static_cast<float>(n) * 0.2f;
    // With no segments this returns before the list, which may still be null, is dereferenced.
    if (!(a > 0)) return;
    for (int i = 1;; ++i) {
        RootPart* part = CoreFramework::CollectionHelper::GetRandomItem(*_rootParts);
        part->CreateRandomBranch(2 * Engine::Random::Value());
        // Tested after the branch is made, so there is at least one: 7 segments give a = 1.4, and
        // the loop stops at i = 2 with two branches.
        if (a <= static_cast<float>(i)) break;
    }
}

}  // namespace Orvane::Maplewick
