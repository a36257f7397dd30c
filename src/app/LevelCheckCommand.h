#pragma once
// `maplewick --check-levels [DIR] [--stats]`: one line per problem, "file: field.path: what is
// wrong (expected …)", and a non-zero exit code when there is any. Warnings (a level a straight
// drag wins, a route a finger cannot hold) are printed but pass; --stats adds a table of the
// solver's measures of each listed level.
#include <ostream>
#include <string>

namespace Maplewick::App {

/// Checks the level folder (empty: the game's own) and returns the process exit code.
int RunLevelCheck(const std::string& dir, std::ostream& out, bool stats = false);

}  // namespace Maplewick::App
