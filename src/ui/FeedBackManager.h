#pragma once
// Shows floating feedback words: every subscribed text of a kind shows a phrase of that kind.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "ui/FeedBackInfo.h"

namespace CoreFramework {

class FeedBackText;

class FeedBackManager : public Engine::Component {
public:
    FeedBackManager() = default;
    /// Raises the texts `info` lists.
    explicit FeedBackManager(FeedBackInfo info) : feedBackInfo(std::move(info)) {}

    std::vector<FeedBackText*> feedBackTexts;

    void Subscribe(FeedBackText* feedBackText);
    void ShowAndHideText(FeedbackType feedback, float speedRatio = 1, const std::string& additionalString = "");
    void LoadFeedBacks();
    void SubscribeFeedBacks();

    void Awake() override;

private:
    FeedBackInfo feedBackInfo;
    std::map<FeedbackType, Feedback> _feedbacks;
};

}  // namespace CoreFramework
