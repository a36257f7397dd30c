/*
 * Start schedules one delayed move of the ground object to a fixed position in its parent's space;
 * with no ground set, nothing moves.
 */
#include "terrain/HideGround.h"

#include "core/FunctionDelayUtility.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace Orvane::Maplewick::Digging {

void HideGround::Start() {
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this, [this] { HideGrounds(); }, 1.05f);
}

void HideGround::HideGrounds() {
    if (ground) Engine::Tweens::MoveLocal(ground->GetTransform(), {-0.9f, -1.38f, -1.16f}, 1.25f);
}

}  // namespace Orvane::Maplewick::Digging
