#pragma once
// `maplewick --check-levels [DIR]`: one line per problem, "file: field.path: what is wrong
// (expected …)", and a non-zero exit code when there is any.
#include <ostream>
#include <string>

namespace Maplewick::App {

/// Checks the level folder (empty: the game's own) and returns the process exit code.
int RunLevelCheck(const std::string& dir, std::ostream& out);

}  // namespace Maplewick::App
