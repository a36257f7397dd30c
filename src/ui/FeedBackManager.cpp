/*
 * Hands each subscribed text the phrases and colour of its kind, then relays show requests to the
 * live texts of that kind. Awake must build the lookup before subscribing the listed texts,
 * because Subscribe drops a text whose kind the lookup lacks. Texts also subscribe themselves from
 * their own Start.
 */
#include "ui/FeedBackManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "ui/FeedBackText.h"

namespace CoreFramework {

void FeedBackManager::Awake() {
    LoadFeedBacks();
    SubscribeFeedBacks();
}

void FeedBackManager::LoadFeedBacks() {
    _feedbacks.clear();
    // emplace keeps the first entry when two share a kind.
    for (const Feedback& f : feedBackInfo.feedBacks) _feedbacks.emplace(f.feedbackType, f);
}

void FeedBackManager::SubscribeFeedBacks() {
    // Subscribe may erase from or append to feedBackTexts, which would invalidate a loop over the
    // member itself, so this walks a copy.
    const std::vector<FeedBackText*> listed = feedBackTexts;
    for (FeedBackText* t : listed) Subscribe(t);
}

void FeedBackManager::Subscribe(FeedBackText* feedBackText) {
    if (!feedBackText) return;
    auto it = _feedbacks.find(feedBackText->FeedBackType());
    if (it == _feedbacks.end()) {
        Engine::Log::Error(std::string("No feedback defined in resources for key ") +
                           FeedbackTypeName(feedBackText->FeedBackType()));
        feedBackTexts.erase(std::remove(feedBackTexts.begin(), feedBackTexts.end(), feedBackText), feedBackTexts.end());
        return;
    }
    feedBackText->feedback = it->second;
    if (std::find(feedBackTexts.begin(), feedBackTexts.end(), feedBackText) == feedBackTexts.end())
        feedBackTexts.push_back(feedBackText);
}

void FeedBackManager::ShowAndHideText(FeedbackType feedback, float speedRatio, const std::string& additionalString) {
    for (FeedBackText* t : feedBackTexts)
        if (t && t->IsAlive() && t->FeedBackType() == feedback) t->ShowAndHideText(speedRatio, additionalString);
}

}  // namespace CoreFramework
