/*
 * Turns the "feedBacks" array of Feedback.json into a list of feedback entries, with at most one
 * per kind. FromJson checks each entry in turn and appends a message for what it rejects, so a bad
 * entry is left out while the others still load. Load reads the document, passes it through
 * FromJson and logs the collected messages.
 */
#include "ui/FeedBackInfo.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Texts.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace CoreFramework {

FeedBackInfo FeedBackInfo::FromJson(const nlohmann::json& doc, std::vector<std::string>& problems) {
    FeedBackInfo info;
    // The order matters: indexing a const document by a key it lacks is undefined in
    // nlohmann::json, so contains comes first.
    if (!doc.is_object() || !doc.contains("feedBacks") || !doc["feedBacks"].is_array()) {
        problems.push_back("(document): expected an object with a \"feedBacks\" array");
        return info;
    }
    std::set<int> seen;
    const auto& list = doc["feedBacks"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        const std::string where = fmt::format("feedBacks[{}]", i);
        // Stays -1 when the name is missing, is not text or matches none of the kinds 0 to 17.
        int kind = -1;
        if (e.is_object() && e.contains("kind") && e["kind"].is_string())
            for (int k = 0; k < 18; ++k)
                if (e["kind"].get<std::string>() == FeedbackTypeName(static_cast<FeedbackType>(k))) kind = k;
        if (kind < 0) {
            problems.push_back(where + ".kind: expected one of the feedback kinds, e.g. \"Good\"");
            continue;
        }
        // The kind counts as seen before its phrases and colour are checked, so a rejected first
        // entry still blocks a second one of that kind.
        if (!seen.insert(kind).second) {
            problems.push_back(where + ".kind: given twice (expected each kind at most once)");
            continue;
        }
        // Each phrase names a text of the text tables, so it is said in the player's language.
        std::vector<std::string> pool;
        bool unknown = false;
        if (e.contains("phrases") && e["phrases"].is_array()) {
            for (size_t k = 0; k < e["phrases"].size(); ++k) {
                const auto& p = e["phrases"][k];
                if (p.is_string() && Texts::Has(p.get<std::string>())) {
                    pool.push_back(p.get<std::string>());
                } else {
                    problems.push_back(
                        fmt::format("{}.phrases[{}]: expected a key of the text tables (content/text)", where, k));
                    unknown = true;
                }
            }
        }
        // One bad phrase drops the entire entry: with two known keys and one unknown, the two are
        // not used.
        if (unknown) continue;
        if (pool.empty()) {
            problems.push_back(where + ".phrases: expected 1 or more keys of the text tables");
            continue;
        }
        Engine::Color color{1, 1, 1, 1};
        if (e.contains("color")) {
            const auto& c = e["color"];
            bool ok = c.is_array() && (c.size() == 3 || c.size() == 4);
            // A wrong type or length leaves ok false, so the loop never indexes it; is_number runs
            // before the range comparisons.
            for (size_t k = 0; ok && k < c.size(); ++k) ok = c[k].is_number() && c[k] >= 0 && c[k] <= 1;
            if (!ok) {
                problems.push_back(where + ".color: expected [r, g, b] or [r, g, b, a], each 0 to 1");
                continue;
            }
            // Three components get full alpha: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
            color = {c[0], c[1], c[2], c.size() == 4 ? c[3].get<float>() : 1.0f};
        }
        Feedback f;
        f.FeedBack(static_cast<FeedbackType>(kind), color, &pool);
        info.feedBacks.push_back(std::move(f));
    }
    return info;
}

FeedBackInfo FeedBackInfo::Load() {
    std::vector<std::string> problems;
    FeedBackInfo info;
    // If loading throws, info stays empty and the exception's text is logged with the other
    // problems.
    try {
        info = FromJson(Engine::Resources::LoadJson("Feedback.json"), problems);
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    for (const auto& p : problems) Engine::Log::Error("Feedback.json: " + p);
    return info;
}

}  // namespace CoreFramework
