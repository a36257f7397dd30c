/*
 * Hands tests a valid level document and the paths of the content folders. MinimalLevel parses its
 * text afresh on each call, so a test can edit its copy without affecting another test.
 */
#pragma once

// A small, valid level that tests change one field at a time.

#include <nlohmann/json.hpp>

#include <string>

namespace LevelFixtures {

// The soil spans x from -4.5 to 4.5 (18 x 0.5) and y from -11 to 0 (22 x 0.5). Tests index into
// the arrays, such as pools[2] for the finishing water, so the order of entries matters.
inline nlohmann::json MinimalLevel() {
    return nlohmann::json::parse(R"({
    "version": 1,
    "soil": { "origin": [-4.5, -11], "blockSize": 0.5, "columns": 18, "rows": 22 },
    "pot": { "position": [0, 0] },
    "tree": { "kind": "Apple", "fruit": [{ "offset": [0, 2] }] },
    "roots": [{ "startPoint": [0, -0.5], "segmentTemplates": ["RootSegmentA"],
                "thickness": { "keys": [[0, 0.3], [2, 1.2]] } }],
    "pools": [
      { "kind": "Water", "ellipse": { "center": [0, -4], "radii": [1, 0.5] } },
      { "kind": "Water", "ellipse": { "center": [2, -6], "radii": [1, 0.5] } },
      { "kind": "FinishWater", "ellipse": { "center": [0, -9], "radii": [1.5, 0.8] } }
    ],
    "camera": { "cameras": [
      { "code": "Main", "position": [0, -3, -10] },
      { "code": "Gameplay", "position": [0, -3, -10], "followsRoot": true },
      { "code": "Minigame", "position": [0, 2.5, -10] }
    ] }
  })");
}

inline std::string ContentDir() {
    return MAPLEWICK_CONTENT_DIR;
}
inline std::string LevelDir() {
    return std::string(MAPLEWICK_CONTENT_DIR) + "/levels";
}

}  // namespace LevelFixtures
