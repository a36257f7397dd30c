#include "game/LevelReport.h"

#include <fmt/format.h>

#include <cstdio>

namespace Orvane::Maplewick {
namespace {
// Standard output only: the log already tells the story of the level line by line.
void Emit(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}
}  // namespace

std::string LevelReport::WonLine(int level, float seconds, int coins) {
    return fmt::format("level {} won in {:.1f} s, coins {}", level, seconds, coins);
}

std::string LevelReport::LostLine(int level, const std::string& reason) {
    return reason.empty() ? fmt::format("level {} lost", level) : fmt::format("level {} lost ({})", level, reason);
}

void LevelReport::Won(int level, float seconds, int coins) {
    _lastLine = WonLine(level, seconds, coins);
    Emit(_lastLine);
}
void LevelReport::Lost(int level, const std::string& reason) {
    _lastLine = LostLine(level, reason);
    Emit(_lastLine);
}

}  // namespace Orvane::Maplewick
