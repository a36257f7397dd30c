#pragma once
// One kind of feedback: its colour and the phrases drawn from at random.
#include <string>
#include <vector>

#include "platform/Types.h"
#include "core/FeedbackType.h"

namespace CoreFramework {

struct Feedback {
    FeedbackType feedbackType = FeedbackType::None;
    std::vector<std::string> feedBackPool;
    Engine::Color color{1, 1, 1, 1};

    void FeedBack(FeedbackType type, Engine::Color c, const std::vector<std::string>* pool) {
        feedbackType = type;
        color = c;
        feedBackPool = pool ? *pool : std::vector<std::string>{};
    }
};

}  // namespace CoreFramework
