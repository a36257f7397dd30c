/*
 * Registers a branch with the tree manager and drops it when the tree is poisoned or crashes. Both
 * reactions release the body first, then leave a delayed colour change running on the node.
 */
#include "tree/Branch.h"
#include "core/GameNames.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "tree/TreeManager.h"

namespace Orvane::Maplewick::TreeComponent {

void Branch::Awake() {
    _body = GetGameObject().GetComponent<Engine::Rigidbody>();
}

void Branch::Start() {
    TreeComponentBase::Start();
    _level.tree->branchList.push_back(this);
}

void Branch::Release() {
    // Without a live body the branch stays in place, but the callers' colour change still goes
    // ahead.
    if (!_body || !_body->IsAlive()) return;
    // Frozen axes would still hold a dynamic body, so both holds must go.
    _body->SetConstraints(Engine::ConstraintsNone);
    _body->SetIsKinematic(false);
}

void Branch::Poison(Engine::Transform& node) {
    Release();
    ColorToAfter(1.5f, node, isBush ? GameNames::MaterialProperties::Color : GameNames::MaterialProperties::BaseColor,
                 Engine::Color{0, 0, 0, 1}, 1.0f);
}

void Branch::Crash(Engine::Transform& node) {
    Release();
    if (isBush) ColorToAfter(1.5f, node, GameNames::MaterialProperties::Color, Engine::Color{1, 0, 0, 1}, 3.0f);
}

}  // namespace Orvane::Maplewick::TreeComponent
