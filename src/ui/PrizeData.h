#pragma once
// The prize pictures in the order they are earned, read from the content file "prizes.json":
//   {"version": 1, "prizes": [{"name": "Meadow", "picture": "Art/Prizes/Meadow.svg",
//                              "size": [2, 2], "pieces": [[0, 0], [1, 0], [0, 1], [1, 1]]}, ...]}
// "picture" is an SVG resource path (below content/resources); each piece is the cell [col, row]
// of the picture cut at load time. "pieces" may be left out; when given it lists every cell once,
// in the grid's fill order, because the puzzle lays piece k into cell k.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/Prize.h"

namespace Orvane::Maplewick::UI {

struct PrizeProblem {
    std::string field;    // "prizes[2].size"
    std::string message;  // what is wrong, ending in "(expected ...)"
};

struct PrizeLoadResult;

struct PrizeData {
    std::vector<Prize> prizes;

    static constexpr const char* FileName = "prizes.json";
    static constexpr int MaxPrizes = 64;
    static constexpr int MaxSide = 8;

    using LoadResult = PrizeLoadResult;
    /// Reads and checks the file; pictures are looked up below `resourcesDir`.
    static LoadResult FromFile(const std::filesystem::path& file, const std::filesystem::path& resourcesDir);
    static LoadResult FromText(const std::string& text, const std::filesystem::path& resourcesDir);
    /// The shipped prizes (content/prizes.json); none, with an error logged, when the file is bad.
    static PrizeData LoadShipped();
};

struct PrizeLoadResult {
    std::optional<PrizeData> data;  // set only when there are no problems
    std::vector<PrizeProblem> problems;
};

}  // namespace Orvane::Maplewick::UI
