/*
 * Turns a tap on a fruit into feedback and a coin that flies to the on-screen counter.
 * SplashEffect plays the effects and creates the coin, then MoveCoinToUI animates it and pays out
 * in the flight's completion callback. The wallet and the counter icon are looked up in Start, so
 * a splash has to come after it.
 */
#include "tree/Fruit.h"

#include <glm/geometric.hpp>

#include "audio/SoundBank.h"
#include "economy/CoinManager.h"
#include "core/StoredSettings.h"
#include "platform/Camera.h"
#include "platform/EngineError.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/Runtime.h"
#include "platform/Tweens.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick::TreeComponent {

using Engine::Tweens;

void Fruit::Awake() {
    // The level's tree must be set before a fruit wakes; TreeBuilder sets it before it adds any.
    _treeManager = &*_level.tree;
    _meshRenderer = GetGameObject().GetComponent<Engine::MeshRenderer>();
}

void Fruit::Start() {
    TreeComponentBase::Start();
    _coinManager = &*_level.coins;
    if (!_coinImage)
        if (Engine::GameObject* counter = Engine::Runtime::FindWithTag(kCoinCounterTag))
            _coinImage = counter->GetComponent<Engine::Image>();
    _level.tree->fruitList.push_back(this);
}

void Fruit::SplashEffect() {
    if (CoreFramework::StoredSettings::IsHapticOpen()) Engine::Haptics::Success();
    Audio::SoundBank::Play(Audio::SoundCue::FruitTap);
    if (_coinShineEffect) {
        _coinShineEffect->GetGameObject().SetActive(true);
        _coinShineEffect->Play();
    }
    Tweens::ShakeRotation(GetTransform(), 2.0f, 20.0f, 15, 0.0f, true);
    // Must precede MoveCoinToUI, which reads the new coin from this member.
    _instantiatedCoin =
        Engine::Runtime::Instantiate(_coinTemplate, GetTransform().Position(), Engine::Quat(1, 0, 0, 0));
    MoveCoinToUI();
}

void Fruit::MoveCoinToUI() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw Engine::NullReferenceError("There is no main camera to aim the fruit's coin with");
    if (!_coinImage)
        throw Engine::NullReferenceError(
            "The fruit's coin has nowhere to fly: no coin image is set and nothing is tagged StartCoin");
    // A later splash overwrites the member, so the callback keeps its own pointer to the coin of
    // this flight.
    Engine::GameObject* coin = _instantiatedCoin;
    Engine::Transform& ct = coin->GetTransform();

    // The counter sits on a screen-space canvas: aim at the world point under its icon at the
    // coin's own distance from the camera, fixed now.
    Engine::Vec2 screen = _coinImage->ScreenRect().Center();
    Engine::Vec3 viewport = Engine::Camera::ScreenToViewportPoint({screen.x, screen.y, 0});
    float depth = glm::distance(camera->GetTransform().Position(), ct.Position());
    Engine::Vec3 destination = camera->ViewportToWorldPoint({viewport.x, viewport.y, depth});

    CoreFramework::CoinManager* wallet = _coinManager;
    Engine::Tween flight = Tweens::Move(ct, destination, 0.75f).SetEase(Engine::Ease::InCubic);
    // An empty weak pointer counts as expired, so one check in the callback covers both a missing
    // wallet and one destroyed during the flight.
    std::weak_ptr<const char> walletLife = wallet ? wallet->LifeToken() : std::weak_ptr<const char>();
    flight.OnComplete([wallet, walletLife, coin, life = coin->LifeToken()] {
        if (!walletLife.expired()) {
            wallet->AddCoins(kCoinValue, false);
            wallet->UpdateUI(0.1f);
        }
        Audio::SoundBank::Play(Audio::SoundCue::CoinLand);
        if (!life.expired()) coin->SetActive(false);
    });

    // The steps overlap: the rise runs from 0 to 0.25 s, growth from 0.15 to 0.35, the turn from
    // 0.35 to 0.5 and the shrink from 0.5 to 0.7. The flight starts at 0.1 and lasts 0.75, so the
    // coins are added at about 0.85 s.
    _sequence = Tweens::NewSequence();
    _sequence.Insert(0.0f, Tweens::MoveLocalY(ct, GetTransform().Position().y + 3.0f, 0.25f));
    _sequence.Insert(0.15f, Tweens::Scale(ct, 40.0f, 0.2f));
    _sequence.Insert(0.35f, Tweens::RotateLocal(ct, Engine::Vec3(0, 180, 0), 0.15f, Engine::RotateMode::Shortest));
    _sequence.Insert(0.5f, Tweens::Scale(ct, 20.0f, 0.2f));
    _sequence.Insert(0.1f, flight);
}

}  // namespace Orvane::Maplewick::TreeComponent
