/*
 * Keeps the tip on the pose of its root's last segment and passes what the trigger hits to that
 * thing's TipContact. The link to the root is one subscription to its Disabled event, made in
 * Initialize and dropped when the root finishes or the tip is destroyed, whichever comes first.
 * MakeLose records the loss that OutcomeDecided then reports.
 */
#include "roots/RootHead.h"
#include "roots/TipContact.h"
#include "core/GameNames.h"

#include <fmt/format.h>

#include "core/GameStateManagerBase.h"
#include "core/LevelFlow.h"
#include "core/StoredSettings.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/RequiredSetting.h"
#include "platform/Transform.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"

namespace Orvane::Maplewick::Digging {

using Orvane::Core::StateModule::Core::GameStateManagerBase;

void RootHead::Configure(const Settings& settings) {
    Engine::RequireSetting(settings.root != nullptr, "RootHead", "its root");
    rootCreator = settings.root;
    sphereCollider = settings.collider;
}

void RootHead::Initialize() {
    // The flag keeps a second call, such as Start after an explicit Initialize, from subscribing
    // twice.
    if (rootCreator && !_subscribed) {
        rootCreator->Disabled.Add(this, &RootHead::OnRootDisabled);
        // The token expires with the root, which tells the unsubscribing code whether rootCreator
        // still points to a live object.
        _creatorLife = rootCreator->LifeToken();
        _subscribed = true;
    }
}

void RootHead::OnRootDisabled() {
    _isDisabled = true;
    if (_subscribed && !_creatorLife.expired()) rootCreator->Disabled.Remove(this, &RootHead::OnRootDisabled);
    _subscribed = false;
}

void RootHead::OnDestroy() {
    // A tip destroyed before its root finishes must leave the event, or the root would later call
    // into a dead object.
    if (_subscribed && !_creatorLife.expired()) rootCreator->Disabled.Remove(this, &RootHead::OnRootDisabled);
    _subscribed = false;
}

void RootHead::Update() {
    if (_isDisabled || !rootCreator || rootCreator->RootParts().empty()) return;
    const Engine::Transform& last = rootCreator->RootParts().back()->GetTransform();
    Engine::Transform& self = GetTransform();
    self.SetPosition(last.Position());
    self.SetRotation(last.Rotation());
}

void RootHead::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& obj = other.GetGameObject();
    if (auto* contact = obj.GetComponentInParent<TipContact>()) {
        contact->Meet(*this, other);
        return;
    }
    // A tagged thing in the soil without its contact is a content fault: report it and carry on
    // digging. (Untagged things, like the dig area, and other roots' tips mean nothing.)
    if (!obj.CompareTag("Untagged") && !obj.GetComponent<RootHead>())
        Engine::Log::Error(
            fmt::format("{} ({}) has no contact for the root tip; the contact is ignored", obj.Name(), obj.Tag()));
}

bool RootHead::OutcomeDecided() const {
    // The state machine lives with the level's scene, so this is the current attempt only.
    auto* state = GameStateManagerBase::CurrentState();
    // Without a current state the tip's own loss decides alone.
    return _isTriggered || (state && state->DecidesLevel());
}

void RootHead::MakeLose(float camDelay, float uiDelay, const char* reason) {
    if (CoreFramework::StoredSettings::IsHapticOpen()) Engine::Haptics::Failure();
    // Movement is stopped and the flag set before Lose is called, so whatever runs inside that
    // call already finds OutcomeDecided true.
    rootCreator->SetMovementFree(false);
    _isTriggered = true;
    _level.Flow().Lose(camDelay, uiDelay, reason);
    _level.Flow().StopFollower();
}

}  // namespace Orvane::Maplewick::Digging
