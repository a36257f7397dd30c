#pragma once
// The tree standing in the pot: keeps the lists of its parts and offers the whole-tree reactions
// (growth at the end of the level, the one-time grow effect, growth of fruit and leaves, and the
// poisoned and crashed looks). It does not change while the root digs.
#include <vector>

#include "platform/Component.h"
#include "platform/KeyedCurve.h"
#include "platform/Types.h"

namespace Engine {
class ParticleEffect;
}

namespace Orvane::Maplewick::TreeComponent {
class Branch;
class Fruit;
class Leaf;
}  // namespace Orvane::Maplewick::TreeComponent

namespace Orvane::Maplewick::GameManagement {

class TreeManager : public Engine::Component {
public:
    /// Local scale of the grown tree.
    Engine::Vec3 _targetScale{1, 1, 1};
    float FLOWER_SCALE_DURATION = 0;
    /// Played once when the tree grows; set by the content or by the tree model at its creation.
    Engine::ParticleEffect* _treeGrowEffect = nullptr;
    bool _isParticlePlayed = false;
    /// Leaves that react to Poison and Crash.
    std::vector<TreeComponent::Leaf*> stableLeaves;
    /// Fruit in the order they became active; the mini game takes them from the front.
    std::vector<TreeComponent::Fruit*> fruitList;
    /// Leaves that grow in ScaleFruits.
    std::vector<TreeComponent::Leaf*> leafList;
    std::vector<TreeComponent::Branch*> branchList;
    /// Easing of the fruit growth.
    Engine::KeyedCurve animationCurve;
    float scaleSize = 1;

    /// Grows the tree to its target scale and its fruit from nothing, starting after `time`
    /// seconds, and plays the grow effect then. The fruit vanish at once so they stay hidden
    /// during the wait.
    void Scale(float time);
    /// Plays the grow effect unless it has played already.
    void PlayTreeGrowEffect();
    /// Grows the active fruit, then the active leaves of leafList.
    void ScaleFruits();
    /// Active stable leaves react at once; active branches each after a random delay of up to
    /// a quarter second.
    void Poison();
    void Crash();

    void OnDestroy() override;

private:
    template <class LeafFn, class BranchFn>
    void React(LeafFn leafFn, BranchFn branchFn);
};

}  // namespace Orvane::Maplewick::GameManagement
