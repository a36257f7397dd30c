/*
 * Animates the pot's water and switches its marker to green. IncreaseHeight keeps a running target
 * level and tweens the material towards it, while SetLineToGreen recolours the line and swaps the
 * two trigger objects.
 */
#include "roots/WaterIncreaser.h"
#include "core/GameNames.h"

#include <utility>

#include "audio/SoundBank.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/Tweens.h"
#include "core/FeedbackType.h"
#include "core/LevelFlow.h"

void WaterIncreaser::Start() {
    if (meshRenderer) _waterMat = &meshRenderer->GetMaterial();
}

void WaterIncreaser::IncreaseHeight(float ratio) {
    // The target adds up apart from the animation, so a second rise during the first loses
    // nothing: from 0.65, two rises of 0.2 aim at 0.85 and then 1.05. It counts even without a
    // material.
    _increaseValue += ratio;
    if (!_waterMat) return;
    Engine::Material* m = _waterMat;
    Engine::Tweens::Float([m] { return m->GetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height); },
                          [m](float v) { m->SetFloat(Orvane::Maplewick::GameNames::MaterialProperties::Height, v); },
                          _increaseValue, 1, meshRenderer->LifeToken());
}

void WaterIncreaser::SetLineToGreen() {
    // The flag flips on the first call, so a repeated call plays no second sound.
    if (!std::exchange(_isGreen, true))
        Orvane::Maplewick::Audio::SoundBank::Play(Orvane::Maplewick::Audio::SoundCue::MarkerGreen);
    if (_line) {
        Engine::Image* line = _line;
        Engine::Tweens::Color([line] { return line->color; }, [line](Engine::Color c) { line->color = c; },
                              Engine::Color{0, 1, 0, 1}, 0.1f, line->LifeToken())
            .SetEase(Engine::Ease::OutBack);
    }
    // Praise once, when the seal opens.
    if (_redLineTrigger && _redLineTrigger->ActiveSelf()) _level.Flow().Feedback(CoreFramework::FeedbackType::VeryGood);
    // Must follow the praise check, which reads this object's active state.
    if (_redLineTrigger) _redLineTrigger->SetActive(false);
    if (_trigger) _trigger->SetActive(true);
}

void WaterIncreaser::HideFinishWaterElements() {
    if (_line) _line->GetGameObject().SetActive(false);
}
