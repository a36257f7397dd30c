#pragma once
// What the game shows, in a form a page script can read: the game state, whether an intro card
// or the pause menu is open, and where the root tip, the pools, the fruit and the buttons on
// screen are. The browser build hands it to the page (`maplewick.status()`), so that the page
// check can play by touch, finding its way as a player does by looking, and read the outcome.
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Maplewick::App {

class PageStatus {
public:
    /// Maps a game-screen point (pixels from the top-left corner, y down) to the page's own
    /// coordinates (CSS pixels in a browser).
    using ToPage = std::function<glm::vec2(glm::vec2 gameScreen)>;

    /// The current scene as JSON:
    /// {"vibration" ("on", "off" or "unavailable"), "scene", "sceneLoads" (scenes built since CountSceneLoads, a
    /// restart among them), "state", "introOpen", "paused", "panel" (the one shown over the level, or ""),
    ///  "tip": [x, y] or null,
    ///  "pools": [{"kind", "at": [x, y]}], "fruit": [[x, y]], "buttons": [{"name", "at", "size"}]}.
    static nlohmann::json Describe(const ToPage& toPage);
    /// Starts counting the scenes built (once per process; later calls do nothing).
    static void CountSceneLoads();
    static std::string Text(const ToPage& toPage) { return Describe(toPage).dump(); }
};

}  // namespace Maplewick::App
