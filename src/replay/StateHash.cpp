/*
 * Boils the level in play down to one number, and reads outcome, coins and time for the end of a
 * record. Recorder and player both call it after a frame, so their hashes can be compared
 * directly. What goes in, and in which order, is part of a recording's meaning: changing either
 * makes existing recordings differ on playback.
 */
#include "replay/StateHash.h"
#include "core/LevelContext.h"

#include "core/GameStateManagerBase.h"
#include "economy/CoinManager.h"
#include "game/DiggingState.h"
#include "game/EventManager.h"
#include "game/GameStartState.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "game/MiniGameState.h"
#include "platform/Runtime.h"
#include "platform/Transform.h"
#include "replay/Fnv1a.h"
#include "roots/RootCreator.h"
#include "roots/RootPart.h"
#include "roots/WaterAreaManager.h"
#include "roots/WaterIncreaser.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick::Replay {

namespace {

// The numbers go into the hash, and OutcomeNow relies on 4 and 5, so they must keep their meaning.
// 0 is no state at all, 6 one not listed.
int StateKind() {
    using Orvane::Core::StateModule::Core::GameStateManagerBase;
    auto* state = GameStateManagerBase::CurrentState();
    if (!state) return 0;
    if (dynamic_cast<GameManagement::GameStartState*>(state)) return 1;
    if (dynamic_cast<GameManagement::DiggingState*>(state)) return 2;
    if (dynamic_cast<MiniGameState*>(state)) return 3;
    if (dynamic_cast<LevelWinState*>(state)) return 4;
    if (dynamic_cast<LevelLoseState*>(state)) return 5;
    return 6;
}

void AddPoint(Fnv1a& h, Engine::Vec3 p) {
    h.AddFloats(p.x, p.y);
}

}  // namespace

std::uint64_t StateHash::OfActiveLevel() {
    Fnv1a h;
    for (RootCreator* root : Engine::Runtime::FindObjectsOfType<RootCreator>(true)) {
        // The count goes in before the points and includes null parts, which add no point of their
        // own.
        h.AddInt(static_cast<std::int64_t>(root->RootParts().size()));
        for (RootPart* part : root->RootParts())
            if (part) AddPoint(h, part->GetTransform().LocalPosition());  // its place under the root, which stays put
        if (root->GetRootHead()) AddPoint(h, root->GetRootHead()->GetTransform().Position());
    }
    const auto* level = CoreFramework::LevelContext::Active();
    // A missing level, water or pool object adds nothing to the hash.
    if (auto* water = level ? level->water.Get() : nullptr) h.AddFloat(water->IncreaseValue());
    if (auto* pools = level ? level->pools.Get() : nullptr)
        h.AddInt(static_cast<std::int64_t>(pools->waterAreas.size()));
    if (auto* wallet = Engine::Runtime::FindObjectOfType<CoreFramework::CoinManager>(true)) {
        h.AddInt(wallet->TotalCoins());
        h.AddInt(wallet->coinsInCache);
    }
    h.AddInt(StateKind());
    return h.Value();
}

ReplayOutcome StateHash::OutcomeNow() {
    switch (StateKind()) {
        case 4:
            return ReplayOutcome::Won;
        case 5:
            return ReplayOutcome::Lost;
        default:
            return ReplayOutcome::Unfinished;
    }
}

int StateHash::CoinsNow() {
    auto* wallet = Engine::Runtime::FindObjectOfType<CoreFramework::CoinManager>(true);
    return wallet ? wallet->TotalCoins() : 0;
}

float StateHash::SecondsNow() {
    // Gives 0 without an event manager; the player compares this float exactly with the recorded
    // one.
    auto* events = GameManagement::EventManager::Current();
    return events ? events->LevelDuration : 0.0f;
}

}  // namespace Orvane::Maplewick::Replay
