/*
 * Grows the root as its digging controller gains points. Update handles at most one point per
 * frame: FillToPoint places one or several segments, AddRootPart creates each and appends it to
 * rootParts, and SetGrowth then recomputes the thickness of the whole chain. The order of
 * rootParts carries meaning, as the index decides the taper and the last entry the aim of the next
 * longer fill.
 */
#include "roots/RootCreator.h"
#include "core/StoredSettings.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundBank.h"
#include "core/BodyController.h"
#include "core/util/CollectionHelper.h"
#include "core/FunctionDelayUtility.h"
#include "platform/GameTime.h"
#include "platform/Haptics.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "roots/RootPart.h"
#include "terrain/DiggingController.h"
#include "roots/RootHead.h"

namespace Orvane::Maplewick {

void RootCreator::Configure(Settings settings) {
    rootTemplates = std::move(settings.segmentTemplates);
    diggingManager = settings.digging;
    rootWaterHandler = settings.water;
    animationCurve = std::move(settings.thickness);
    MaxDistance = settings.segmentGap;
    minDistance = settings.segmentSpacing;
    maxVibrationCounter = settings.vibrationSegments;
    rootSelectorParticle = settings.selectorParticle;
    rootParts = std::move(settings.placedParts);
}

void RootCreator::ForgetPart(const RootPart* part) {
    // Only the pointer is dropped; the segment is not destroyed. SetGrowth dereferences every
    // entry, so a segment has to leave the list before it goes away.
    rootParts.erase(std::remove(rootParts.begin(), rootParts.end(), part), rootParts.end());
}

void RootCreator::SetMovementFree(bool isFree) {
    isRootCompleted = true;
    if (diggingManager) diggingManager->isMovementFree = isFree;
}

void RootCreator::Disable() {
    if (!Disabled.Empty()) Disabled.Invoke();
}

float RootCreator::GrowthTime(int index, int n) {
    // With n = 30, k is 10: index 29 gives 0, index 20 gives 0.9, index 19 gives 1.05 and index 0
    // gives 2. Below three segments k is 0 and the first branch is never taken, so nothing is
    // divided by it and a lone segment gets 2.
    const int k = std::min({n, 30, n / 3});
    if (index >= n - k) return static_cast<float>(n - 1 - index) / static_cast<float>(k);
    return 2.0f - static_cast<float>(index) / static_cast<float>(n - k);
}

Engine::Quat RootCreator::LookRotation(Engine::Vec3 direction) {
    return CoreFramework::BodyController::LookRotation(direction);
}

void RootCreator::Start() {
    _startRootCount = static_cast<int>(rootParts.size());
    _startTime = Engine::GameTime::Time();
    rootHead = GetGameObject().GetComponentInChildren<Digging::RootHead>(true);
    if (diggingManager) diggingManager->rootCreator = this;
}

void RootCreator::Update() {
    if (!diggingManager) return;
    if (_lastIndex < static_cast<int>(diggingManager->simplifiedClipPoints.size())) {
        FillToPoint(diggingManager->LastDigPointZOffsetted(), 0.005f);
        Audio::SoundBank::Digging();
        _lastIndex += 1;
        SetGrowth();
    }
}

void RootCreator::FillToPoint(Engine::Vec3 point, float delay) {
    if (!diggingManager) return;
    const float startZ =
        diggingManager->RootStartPoint() ? diggingManager->RootStartPoint()->Position().z : diggingManager->ZOffset().z;
    const Engine::Vec3 target(point.x, point.y, startZ);
    const Engine::Vec3 from = diggingManager->SecondLastDigPointZOffsetted();
    const float distance = glm::distance(target, from);
    if (distance > MaxDistance) {
        _vibrationTimer += Engine::GameTime::DeltaTime();
        // Aimed from the newest segment; with none yet (or on top of it) from the gap's start.
        Engine::Vec3 dir = target - (rootParts.empty() ? from : rootParts.back()->GetTransform().Position());
        // A zero vector would normalize to NaN. The fallback has length, because these two points
        // are more than MaxDistance apart.
        if (glm::length(dir) <= 0) dir = target - from;
        dir = glm::normalize(dir);
        // With the default spacing 0.11 a distance of 0.5 gives n = 5: segments at 0, 0.11, 0.22,
        // 0.33 and 0.44 from the start, short of the target. minDistance must be above zero.
        const int n = static_cast<int>(std::ceil(distance / minDistance));
        for (int i = 0; i < n; ++i)
            AddRootPart(from + dir * (minDistance * static_cast<float>(i)), dir, static_cast<float>(i) * delay);
    } else {
        AddRootPart(from, diggingManager->CurrentRootDirection(), 0);
    }
}

void RootCreator::AddRootPart(Engine::Vec3 position, Engine::Vec3 direction, float delay) {
    Engine::GameObject* obj;
    if (rootTemplates.empty()) {
        obj = Engine::Runtime::Instantiate(Engine::Template{"RootPart", {}}, position, LookRotation(direction),
                                           &GetTransform());
    } else {
        obj = Engine::Runtime::Instantiate(CoreFramework::CollectionHelper::GetRandomItem(rootTemplates), position,
                                           LookRotation(direction), &GetTransform());
    }
    RootPart* part = obj->GetComponent<RootPart>();
    if (!part) part = obj->AddComponent<RootPart>();
    obj->SetActive(true);
    rootParts.push_back(part);

    if (CoreFramework::StoredSettings::IsHapticOpen()) {
        vibrationCounter += 1;
        // Both limits must be met: enough segments, and over 0.2 seconds gathered on the timer,
        // which grows only in fills longer than MaxDistance.
        if (vibrationCounter >= maxVibrationCounter && _vibrationTimer > 0.2f) {
            Engine::Haptics::SoftImpact();
            vibrationCounter = 0;
            _vibrationTimer = 0;
        }
    }

    // The callback may run after this creator is gone; the expired token keeps the captured `this`
    // from being used then.
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        part,
        [part, position, this, creatorLife = LifeToken()] {
            if (!creatorLife.expired()) part->Init(position, this);
        },
        delay);
}

void RootCreator::SetGrowth() {
    // A new segment changes n and with it the curve time of older ones, which is why the whole
    // chain is set again.
    const int n = static_cast<int>(rootParts.size());
    for (int i = 0; i < n; ++i) {
        const float t = GrowthTime(i, n);
        rootParts[static_cast<size_t>(i)]->SetGrowthRatio(animationCurve.Evaluate(t));
    }
}

}  // namespace Orvane::Maplewick
