/*
 * Runs an edited document through the loader and, only when that accepts it, through the checker
 * and the difficulty measurement. Their findings go into one list in that order, so problems stand
 * ahead of warnings. The verdict's helpers work from what that run left behind, and nothing is
 * kept between calls.
 */
#include "editor/LevelJudge.h"

#include "levels/LevelChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Orvane::Maplewick::Editor {

using namespace Levels;

int Judgement::Problems() const {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const auto& m) { return !m.warning; }));
}

std::string Judgement::RouteLine() const {
    if (!loads) return "no route: the level does not load yet";
    // The solver's own reason is preferred; the general wording stands in when it left none.
    if (!route.found)
        return "no route: " + (route.failure.empty() ? std::string("the solver finds none") : route.failure);
    // NoHazard acts as a threshold: a clearance at or above it is shown as a dash instead of a
    // figure.
    const std::string clearance = measures.narrowestClearance >= LevelDifficulty::NoHazard
                                      ? std::string("-")
                                      : fmt::format("{:.2f}", measures.narrowestClearance);
    // Roots are shown counting from one, so rootIndex 0 reads "root 1".
    return fmt::format("root {}  length {:.1f}  clearance {}  pools {}/{}  near<1 {}  plan {:.1f} ms",
                       measures.rootIndex + 1, measures.routeLength, clearance, measures.poolsNeeded,
                       measures.poolsAvailable, measures.hazardsNear, measures.planMilliseconds);
}

Judgement LevelJudge::Judge(const EditorDocument& document, const std::string& file,
                            const std::filesystem::path& contentDir) {
    const auto start = std::chrono::steady_clock::now();
    Judgement verdict;
    auto add = [&](const LevelProblem& p, bool warning) {
        verdict.messages.push_back({p.path, p.message, ElementRef::ForPath(p.path), warning});
    };
    // The loader reads the game's own JSON type; the values go over as they are.
    const nlohmann::json level(document.Level());
    const LevelLoadResult loaded = LevelLoader::FromJson(level, file);
    for (const auto& p : loaded.problems) add(p, false);
    verdict.loads = loaded.Ok();
    // The checker and the measurement dereference the loaded level, so they must stay behind this
    // test.
    if (verdict.loads) {
        for (const auto& p : LevelChecker::CheckLoadedLevel(*loaded.level, file, contentDir)) add(p, false);
        // The verdict's route is handed over to be filled here; the warnings below read it, so
        // this call must come first.
        verdict.measures = LevelDifficulty::Measure(*loaded.level, verdict.route);
        for (const auto& w : verdict.measures.Warnings()) {
            JudgeMessage m{"(route)", w, std::nullopt, true};
            // Without a found route there is no root to stand beside, so the warning keeps no
            // element.
            if (verdict.route.found) m.element = ElementRef{ElementKind::Root, verdict.route.rootIndex};
            verdict.messages.push_back(std::move(m));
        }
    }
    verdict.judgeMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return verdict;
}

}  // namespace Orvane::Maplewick::Editor
