/*
 * Copies the pointer on waking, so flowerParticle and the level's tree must be set before.
 */
#include "tree/SubscribeParticle.h"

#include "tree/TreeManager.h"

void SubscribeParticle::Awake() {
    _level.tree->_treeGrowEffect = flowerParticle;
}
