#include "ui/Tutorial.h"

#include "core/FunctionDelayUtility.h"
#include "economy/ItemUnlock.h"
#include "input/PrimaryPointer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "roots/WaterAreaManager.h"
#include "ui/TutorialHandAnimation.h"

namespace Orvane::Maplewick::UI {

Engine::Component* Tutorial::Animator() const {
    return GetGameObject().GetComponent<TutorialHandAnimation>();
}

void Tutorial::Awake() {
    if (auto* animator = Animator()) animator->SetEnabled(false);
    _level.flags.isTutorial = true;
}

void Tutorial::Start() {
    Orvane::Core::Utility::FunctionDelayUtility::CallDelayedFor(
        this, [this] { SetTutorial(); }, kAnimationDelay);
}

void Tutorial::SetTutorial() {
    // A quick tapper can clear the flag before the delay ends; the animation then never starts.
    if (!isTutorial) return;
    if (auto* animator = Animator()) animator->SetEnabled(true);
    isTutorial = false;
}

void Tutorial::HideWaterHands(bool firstWater, bool finishWater) {
    if (firstWaterHand) firstWaterHand->SetActive(firstWater);
    if (finishWaterHand) finishWaterHand->SetActive(finishWater);
}

bool Tutorial::CardHasThePointer(bool held) {
    // The assignment inside the return latches the press, so it still belongs to the card after
    // the card has closed.
    for (const ItemUnlock* card : introCards)
        if (card && card->IsShowing()) return _cardPress = true;
    // A card closes at a press, before or after this update; that press and its release are the
    // card's, whichever came first.
    if (!_cardPress) return false;
    // The release clears the latch but this update still returns true, so Update does not take it
    // for the first tap.
    if (!held) _cardPress = false;
    return true;
}

bool Tutorial::CardShowing() const {
    for (const ItemUnlock* card : introCards)
        if (card && card->IsShowing()) return true;
    return false;
}

void Tutorial::Update() {
    // One thing at a time: while a card speaks, the line waits; the dimming is the card's and
    // ends with it, so the level is seen clearly once the line tells what to do.
    const bool cardShowing = CardShowing();
    if (line) line->SetActive(!cardShowing);
    if (background) {
        if (auto* dim = background->GetComponent<Engine::Image>()) dim->color.a = cardShowing ? kDimAlpha : 0.0f;
    }
    const Input::PrimaryPointer pointer = Input::PrimaryPointer::Current();
    if (CardHasThePointer(pointer.held)) return;
    if (!isFirstTap && pointer.released) {
        isFirstTap = true;
        return;
    }
    if (pointer.held && !isTutorial && !_isWaterAbsorbed) {
        if (auto* animator = Animator()) animator->SetEnabled(false);
        if (background) background->SetActive(false);
        _isWaterAbsorbed = true;
        WaterAreaManager* pools = _level.pools.Get();
        const bool onePool = pools && pools->waterAreas.size() == 1;
        if (firstWaterHand && !onePool) firstWaterHand->SetActive(true);
    }
    if (pointer.released && isTutorial && isFirstTap) isTutorial = false;
}

void Tutorial::OnDestroy() {
    _level.flags.isTutorial = false;
}

}  // namespace Orvane::Maplewick::UI
