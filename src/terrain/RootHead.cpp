/*
 * Copies the pose of the last entry in rootParts onto this node each update, until the root's
 * Disabled event latches _isDisabled.
 */
#include "terrain/RootHead.h"

#include "platform/Transform.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"

namespace Orvane::Maplewick::Digging {

void RootHead::Initialize() {
    // A repeated call, or one before rootCreator is set, does nothing, so the handler is added
    // once.
    if (!rootCreator || _subscribed) return;
    rootCreator->Disabled.Add(this, &RootHead::OnRootDisabled);
    _creatorLife = rootCreator->LifeToken();
    _subscribed = true;
}

void RootHead::OnRootDisabled() {
    _isDisabled = true;
    // The token expires with the creator, whose raw pointer must not be followed afterwards.
    if (_subscribed && !_creatorLife.expired()) rootCreator->Disabled.Remove(this, &RootHead::OnRootDisabled);
    _subscribed = false;
}

void RootHead::OnDestroy() {
    if (_subscribed && !_creatorLife.expired()) rootCreator->Disabled.Remove(this, &RootHead::OnRootDisabled);
    _subscribed = false;
}

void RootHead::Update() {
    if (_isDisabled || !rootCreator || rootCreator->rootParts.empty()) return;
    const Engine::Transform& last = rootCreator->rootParts.back()->GetTransform();
    Engine::Transform& self = GetTransform();
    self.SetPosition(last.Position());
    self.SetRotation(last.Rotation());
}

}  // namespace Orvane::Maplewick::Digging
