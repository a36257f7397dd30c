#pragma once

// The live verdict on the level being edited, made after every change: the loader's and the
// checker's problems (each with the element it names), the solver's route or its reason for
// none, and the difficulty figures of `--stats` with their warnings. The same code judges
// the level when the game loads it, so what the editor accepts the game plays.

#include "editor/EditorDocument.h"
#include "levels/LevelDifficulty.h"
#include "levels/LevelLoader.h"
#include "levels/RoutePlanner.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Maplewick::Editor {

struct JudgeMessage {
    std::string path;                   // the field path, "(document)" or "(route)"
    std::string text;                   // what is wrong (expected ...)
    std::optional<ElementRef> element;  // the element it stands beside, when it names one
    bool warning = false;               // a warning does not stop the level from being played
};

struct Judgement {
    bool loads = false;                  // the loader accepts the file
    std::vector<JudgeMessage> messages;  // problems first, then warnings
    Levels::RoutePlan route;             // the solver's route (found or with its failure)
    Levels::LevelMeasures measures;      // meaningful once the level loads
    double judgeMilliseconds = 0.0;

    int Problems() const;
    // The game plays it: it loads and the checker finds no problem.
    bool Playable() const { return loads && Problems() == 0; }
    // The solver's answer in one line: "no route: ..." or the figures.
    std::string RouteLine() const;
};

class LevelJudge {
public:
    // `file` names the level in messages; pictures the level names are looked up below
    // `contentDir`.
    static Judgement Judge(const EditorDocument& document, const std::string& file,
                           const std::filesystem::path& contentDir);
};

}  // namespace Orvane::Maplewick::Editor
