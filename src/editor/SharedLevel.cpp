/*
 * Turns a level's JSON into a share code and judges codes that come in. Judge decodes the code,
 * loads the text and checks the loaded level, gathering the problems into one verdict. CodeFor
 * encodes a level and then passes its own result through Judge, so a code is handed out only when
 * those same checks accept it.
 */
#include "editor/SharedLevel.h"

#include "editor/ShareCode.h"
#include "levels/LevelChecker.h"
#include "levels/LevelLoader.h"

#include <fmt/format.h>

namespace Orvane::Maplewick::Editor {

using namespace Levels;

// Names only the first problem and counts the rest: three problems end the line with "(and 2
// more)".
std::string SharedLevelVerdict::Summary() const {
    if (Accepted()) return "Shared level accepted by the checker: playing it";
    // Reached when the text is empty yet no problem was listed, as in a verdict that was never
    // filled.
    if (problems.empty()) return "Shared level refused";
    std::string line = "Shared level refused: " + problems.front();
    if (problems.size() > 1) line += fmt::format(" (and {} more)", problems.size() - 1);
    return line;
}

SharedLevelVerdict SharedLevel::Judge(std::string_view code, const std::filesystem::path& contentDir) {
    SharedLevelVerdict verdict;
    ShareCodeResult decoded = ShareCode::Decode(code);
    if (!decoded.Ok()) {
        verdict.problems.push_back(decoded.error);
        return verdict;
    }
    verdict.text = std::move(*decoded.value);
    const LevelLoadResult loaded = LevelLoader::FromText(verdict.text, kFileName);
    for (const auto& p : loaded.problems) verdict.problems.push_back(p.ToString());
    // The checker needs a loaded level, so after a failed load the loader's problems stand alone.
    if (loaded.Ok()) {
        for (const auto& p : LevelChecker::CheckLoadedLevel(*loaded.level, kFileName, contentDir))
            verdict.problems.push_back(p.ToString());
    }
    return verdict;
}

std::string SharedLevel::CodeFor(std::string_view levelJson, const std::filesystem::path& contentDir,
                                 std::string& error) {
    const ShareCodeResult code = ShareCode::Encode(levelJson);
    if (!code.Ok()) {
        error = code.error;
        return {};
    }
    // A link the game would refuse on opening helps nobody: say so now, with the reason.
    const SharedLevelVerdict verdict = Judge(*code.value, contentDir);
    if (!verdict.Accepted()) {
        error = "the level cannot be shared as it is: " +
                (verdict.problems.empty() ? std::string("it does not decode") : verdict.problems.front());
        return {};
    }
    return *code.value;
}

}  // namespace Orvane::Maplewick::Editor
