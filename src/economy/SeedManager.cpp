/*
 * Tracks three seed slots, each with a stored key and a flag in memory, and animates a collected
 * seed into its slot. Reading a set key lights the slot and raises its flag; the flags then decide
 * which slot CheckSeedData stores and which animation MoveSeedToUI plays. A set found complete on
 * reading is cleared, so collecting starts over.
 */
#include "economy/SeedManager.h"

#include "audio/SoundBank.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick {

void SeedManager::Awake() {
    if (Engine::PreferenceStore::GetInt("RandomLevel", 0) == 1) HideSeedForRandomLevels();
}

void SeedManager::Configure(const Settings& settings) {
    _firstSeed = settings.slots[0];
    _secondSeed = settings.slots[1];
    _thirdSeed = settings.slots[2];
    _seedCanvasGroup = settings.bar;
    _seedActiveImage = settings.activeSprite;
    _seedPassiveImage = settings.passiveSprite;
    // test holds the level's seed object, the one hidden in random levels and flown to its slot.
    test = settings.seed;
    _camera = settings.camera;
    // A random level set at creation hid no seed yet: the seed arrives only now.
    if (Engine::PreferenceStore::GetInt("RandomLevel", 0) == 1) HideSeedForRandomLevels();
}

void SeedManager::SetSprite(Engine::Image* slot, const std::string& sprite) {
    if (slot) slot->SetSprite(sprite);
}

bool SeedManager::ReadSlot(const char* key, bool& flag, Engine::Image* slot) {
    // A stored 0 leaves the flag and sprite as they were; it does not reset them.
    if (Engine::PreferenceStore::GetInt(key, 0) == 0) return false;
    SetSprite(slot, _seedActiveImage);
    flag = true;
    return true;
}

void SeedManager::WriteSlot(const char* key, bool& flag, Engine::Image* slot, bool v) {
    Engine::PreferenceStore::SetInt(key, v ? 1 : 0);
    // Storing false changes only the key, which is why ClearSeedData resets the flags and sprites
    // itself.
    if (!v) return;
    SetSprite(slot, _seedActiveImage);
    flag = true;
}

void SeedManager::GetSeedData() {
    IsFirstSeedUnlocked();
    IsSecondSeedUnlocked();
    // The third slot alone decides: once it is stored, all three are wiped and the next seed
    // counts as the first.
    if (IsThirdSeedUnlocked()) ClearSeedData();
}

void SeedManager::ClearSeedData() {
    isFirstUnlocked = isSecondUnlocked = isThirdUnlocked = false;
    SetFirstSeedUnlocked(false);
    SetSecondSeedUnlocked(false);
    SetThirdSeedUnlocked(false);
    SetSprite(_firstSeed, _seedPassiveImage);
    SetSprite(_secondSeed, _seedPassiveImage);
    SetSprite(_thirdSeed, _seedPassiveImage);
}

void SeedManager::CheckSeedData() {
    // Stores at most one slot per call, the first in order whose flag is up while its key is still
    // 0. With the first key already stored and the second flag newly raised, the first test fails
    // and the second one writes.
    if (isFirstUnlocked && Engine::PreferenceStore::GetInt("FirstSeedUnlock", 0) == 0)
        SetFirstSeedUnlocked(true);
    else if (isSecondUnlocked && Engine::PreferenceStore::GetInt("SecondSeedUnlock", 0) == 0)
        SetSecondSeedUnlocked(true);
    else if (isThirdUnlocked && Engine::PreferenceStore::GetInt("ThirdSeedUnlock", 0) == 0)
        SetThirdSeedUnlocked(true);
}

void SeedManager::HideSeedForRandomLevels() {
    if (test) test->SetActive(false);
}

void SeedManager::SetCanvasGroup(bool isOpened) {
    if (_seedCanvasGroup) _seedCanvasGroup->GetGameObject().SetActive(isOpened);
}

void SeedManager::PopSlot(Engine::Image* slot, float backDelay) {
    Audio::SoundBank::Play(Audio::SoundCue::SeedLand);
    Engine::Transform& t = slot->GetTransform();
    Engine::Tweens::Scale(t, 1.3f, 0.25f);
    Engine::Tweens::Scale(t, 1.0f, 0.25f).SetDelay(backDelay);
}

// Takes one of two paths by the third flag, so the flags must be up to date before the call: a
// completed set moves the bar, any other seed flies to its slot.
void SeedManager::MoveSeedToUI(Engine::Image* seedImage) {
    SetCanvasGroup(true);
    sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(LifeToken());
    if (isThirdUnlocked) {
        // The seed completes the set: the bar itself comes down and lights its last slot.
        if (test) test->SetActive(false);
        if (!_seedCanvasGroup) return;
        Engine::GameObject& bar = _seedCanvasGroup->GetGameObject();
        // Three steps chained by completion callbacks: the bar moves, the slot lights while the
        // bar punches, then the bar slides to its resting height. The bar is captured by
        // reference, so each callback checks its life token first.
        Engine::Tweens::MoveLocal(bar.GetTransform(), {0, -100, 0}, 1)
            .SetEase(Engine::Ease::OutCubic)
            .SetDelay(0.2f)
            .OnComplete([this, seedImage, &bar, life = bar.LifeToken()] {
                if (life.expired()) return;
                if (seedImage) {
                    SetSprite(seedImage, _seedActiveImage);
                    PopSlot(seedImage, 0.5f);
                }
                Engine::Tweens::PunchScale(bar.GetTransform(), {1.2f, 1.2f, 1.2f}, 0.25f, 1, 1)
                    .OnComplete([&bar, life] {
                        if (life.expired()) return;
                        auto* rect = bar.GetComponent<Engine::RectTransform>();
                        if (!rect) return;
                        // Only y is driven; x is read back at each step, so a sideways change made
                        // meanwhile is kept. The lambdas hold a raw pointer, hence the life token.
                        Engine::Tweens::Float([rect] { return rect->AnchoredPosition().y; },
                                              [rect](float y) {
                                                  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                              },
                                              -120, 1, rect->LifeToken());
                    });
            });
        return;
    }
    if (!test || !seedImage) return;
    const float T = MOVEMENT_DURATION_TIME;
    Engine::Camera* cam = _camera ? _camera : Engine::Camera::Main();
    // Without a camera the target stays the seed's own position: the seed shrinks on the spot and
    // the slot still lights.
    Engine::Vec3 target = test->GetTransform().Position();
    if (cam) {
        // The world point under the slot, at the seed's own distance from the camera.
        Engine::Vec2 slot = Engine::RectTransform::ScreenRectOf(seedImage->GetGameObject()).Center();
        Engine::Vec3 viewport = Engine::Camera::ScreenToViewportPoint({slot.x, slot.y, 0});
        float d = glm::distance(cam->GetTransform().Position(), test->GetTransform().Position());
        target = cam->ViewportToWorldPoint({viewport.x, viewport.y, d});
    }
    Engine::Transform& seed = test->GetTransform();
    sequence.Append(Engine::Tweens::Move(seed, target, T));
    sequence.SetEase(Engine::Ease::OutCubic);
    // The steps scale with T. For T = 1 the seed swells at 0.2, returns to normal size at 0.4 and
    // vanishes from 0.8 to 0.9 on the sequence's timeline, so the slot lights just before the move
    // ends at 1.
    sequence.Insert(T / 5, Engine::Tweens::Scale(seed, 1.5f, 0.2f));
    sequence.Insert(T / 2.5f, Engine::Tweens::Scale(seed, 1.0f, 0.1f));
    sequence.Insert(T / 1.25f, Engine::Tweens::Scale(seed, 0.0f, 0.1f).OnComplete([this, seedImage] {
        if (test) test->SetActive(false);
        SetSprite(seedImage, _seedActiveImage);
        PopSlot(seedImage, 0.75f);
    }));
}

}  // namespace Orvane::Maplewick
