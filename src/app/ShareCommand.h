#pragma once
// `maplewick --share-code FILE`: prints the code of a share link for the level FILE (the page
// opens it as "#level=CODE"), or says why the level cannot be shared.
#include <ostream>
#include <string>

namespace Maplewick::App {

/// Returns the process exit code: 0 with the code on `out`, 1 with the reason on `err`.
int RunShareCode(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace Maplewick::App
