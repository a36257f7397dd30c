#pragma once
// `maplewick --generate N --difficulty D --out DIR [--seed S]`: writes N generated levels as
// DIR/Scene1.json ... SceneN.json with a levels.json listing them, so that `--check-levels DIR`
// and `--level DIR/SceneK.json` take them as they are. Level k's seed is S + k - 1.
#include <cstdint>
#include <ostream>
#include <string>

namespace Maplewick::App {

/// Returns the process exit code: 0 when every file was written, 1 otherwise. Files already in
/// the folder are never written over.
int RunGenerate(int count, int difficulty, std::uint64_t firstSeed, const std::string& outDir, std::ostream& out,
                bool bonus = false);

}  // namespace Maplewick::App
