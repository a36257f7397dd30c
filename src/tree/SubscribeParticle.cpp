/*
 * Replaces any grow effect the manager already holds, including the one TreeBuilder sets.
 */
#include "tree/SubscribeParticle.h"

#include "tree/TreeManager.h"

void SubscribeParticle::Awake() {
    Orvane::Maplewick::GameManagement::TreeManager::Instance()->_treeGrowEffect = flowerParticle;
}
