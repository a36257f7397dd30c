#pragma once
// The stored feedback phrases and colours, one entry per kind (content/resources/Feedback.json).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/Feedback.h"

namespace CoreFramework {

struct FeedBackInfo {
    std::vector<Feedback> feedBacks;

    /// Reads the content file; a broken entry is named in `problems` and left out.
    static FeedBackInfo FromJson(const nlohmann::json& doc, std::vector<std::string>& problems);
    /// The game's file, or an empty set (with the reason logged) when it cannot be read.
    static FeedBackInfo Load();
};

}  // namespace CoreFramework
