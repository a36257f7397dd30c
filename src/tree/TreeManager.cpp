/*
 * Animates the whole tree by walking the manager's lists of part pointers and starting tweens or
 * part methods on each. Scale gives one wait time to the tree, its fruit and the grow effect, so
 * they begin together. Poison and Crash share React, which differs only in the part method it is
 * handed.
 */
#include "tree/TreeManager.h"

#include "core/FunctionDelayUtility.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "tree/Branch.h"
#include "tree/Fruit.h"
#include "tree/Leaf.h"

namespace Orvane::Maplewick::GameManagement {

using Orvane::Core::Utility::FunctionDelayUtility;

void TreeManager::Scale(float time) {
    // With a time of 1, the tree is full size at 1.4 s and the fruit at 1.6 s.
    Engine::Tweens::Scale(GetTransform(), _targetScale, 0.4f).SetEase(Engine::Ease::OutCubic).SetDelay(time);
    for (TreeComponent::Fruit* fruit : fruitList) {
        scaleSize = fruit->scaleSize;
        // From() puts the fruit at scale 0 now, so it stays invisible while the tween waits.
        Engine::Tweens::Scale(fruit->GetTransform(), scaleSize, 0.6f)
            .SetEase(animationCurve)
            .SetDelay(time)
            .From(Engine::Vec3(0.0f));
    }
    FunctionDelayUtility::CallDelayedFor(
        this, [this] { PlayTreeGrowEffect(); }, time);
}

void TreeManager::PlayTreeGrowEffect() {
    if (_isParticlePlayed) return;
    if (_treeGrowEffect)
        _treeGrowEffect->Play();
    else
        Engine::Log::Info("The tree has no grow effect to play");
    // Set even when no effect was assigned, so the message is logged once and later calls return
    // early.
    _isParticlePlayed = true;
}

void TreeManager::ScaleFruits() {
    for (TreeComponent::Fruit* fruit : fruitList)
        if (fruit->GetGameObject().ActiveInHierarchy()) fruit->Scale(fruit->GetTransform());
    for (TreeComponent::Leaf* leaf : leafList)
        if (leaf->GetGameObject().ActiveInHierarchy()) leaf->Scale(leaf->GetTransform());
}

template <class LeafFn, class BranchFn>
void TreeManager::React(LeafFn leafFn, BranchFn branchFn) {
    for (TreeComponent::Leaf* leaf : stableLeaves)
        if (leaf->GetGameObject().ActiveInHierarchy()) leafFn(*leaf);
    for (TreeComponent::Branch* branch : branchList) {
        // Activity is tested before the random delay; the delayed lambda does not test it again.
        if (!branch->GetGameObject().ActiveInHierarchy()) continue;
        float delay = Engine::Random::Range(0.0f, 0.25f);
        // branchFn is captured by value because the call runs after React has returned, when a
        // reference to the parameter would dangle.
        FunctionDelayUtility::CallDelayedFor(
            branch, [branch, branchFn] { branchFn(*branch); }, delay);
    }
}

void TreeManager::Poison() {
    React([](TreeComponent::Leaf& l) { l.Poison(l.GetTransform()); },
          [](TreeComponent::Branch& b) { b.Poison(b.GetTransform()); });
}

void TreeManager::Crash() {
    React([](TreeComponent::Leaf& l) { l.Crash(l.GetTransform()); },
          [](TreeComponent::Branch& b) { b.Crash(b.GetTransform()); });
}

void TreeManager::OnDestroy() {
    Engine::Tweens::KillAll(false);
}

}  // namespace Orvane::Maplewick::GameManagement
