#pragma once
// One line per level result on standard output, for players running the game
// from a terminal and for scripts: "level 3 won in 41.2 s, coins 160", "level 3 lost (poison)".
#include <string>

namespace Orvane::Maplewick {

class LevelReport {
public:
    static std::string WonLine(int level, float seconds, int coins);
    static std::string LostLine(int level, const std::string& reason);
    static void Won(int level, float seconds, int coins);
    static void Lost(int level, const std::string& reason);
    /// The last line reported since ForgetLastLine ("" when none was): what a recording keeps.
    static const std::string& LastLine() { return _lastLine; }
    static void ForgetLastLine() { _lastLine.clear(); }

private:
    static inline std::string _lastLine;
};

}  // namespace Orvane::Maplewick
