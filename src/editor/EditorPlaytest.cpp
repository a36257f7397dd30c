/*
 * Follows one attempt at a level started from the editor and returns to the editor when it ends.
 * `Begin` puts the component on an object that outlives scene changes; `Update` then waits for the
 * named scene, notes a win or a loss, lets the card stand, and loads the editor scene before
 * destroying its own object. The result travels back through `EditorScene::Next()` and the static
 * last outcome.
 */
#include "editor/EditorPlaytest.h"

#include "core/GameStateManagerBase.h"
#include "core/SceneFader.h"
#include "core/Texts.h"
#include "editor/EditorScene.h"
#include "game/LevelLoseState.h"
#include "game/LevelWinState.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <fmt/format.h>

namespace Orvane::Maplewick::Editor {

using StateManager = Orvane::Core::StateModule::Core::GameStateManagerBase;

EditorPlaytest* EditorPlaytest::Begin(const std::string& sceneName, bool watch, std::function<void()> onBack) {
    Engine::GameObject* host = Engine::Runtime::CreateObject("EditorPlaytest");
    Engine::Runtime::DontDestroyOnLoad(host);
    auto* playtest = host->AddComponent<EditorPlaytest>();
    playtest->_scene = sceneName;
    playtest->_watch = watch;
    playtest->_onBack = std::move(onBack);
    // Cleared at the start, so an attempt that is left early doesn't report the result of the one
    // before.
    _last = Outcome::None;
    return playtest;
}

void EditorPlaytest::Update() {
    // Until the level's scene is active, a state left from another scene must not count as this
    // attempt's outcome.
    if (_left || Engine::Runtime::ActiveScene().Name() != _scene) return;
    const double now = Engine::GameTime::UnscaledTime();
    if (_outcome == Outcome::None) {
        auto* state = StateManager::CurrentState();
        if (dynamic_cast<LevelWinState*>(state)) _outcome = Outcome::Won;
        if (dynamic_cast<LevelLoseState*>(state)) _outcome = Outcome::Lost;
        // Unscaled time keeps the wait running even if the game's time scale is zero. Once the
        // outcome is set, the state is not asked again.
        if (_outcome != Outcome::None) _endedAt = now;
        return;
    }
    if (now - _endedAt < kCardSeconds) return;
    _left = true;
    _last = _outcome;
    const char* key = _outcome == Outcome::Won ? (_watch ? "editor.status.watchWon" : "editor.status.won")
                                               : (_watch ? "editor.status.watchLost" : "editor.status.lost");
    EditorScene::Next().note = CoreFramework::Texts::Get(key);
    Engine::Log::Info(fmt::format("Editor: the level was {} ({})", _outcome == Outcome::Won ? "won" : "lost",
                                  _watch ? "watched" : "played"));
    if (_onBack) _onBack();
    if (!SceneFader::LoadScene(EditorScene::kSceneName)) Engine::Log::Error("The editor cannot be opened again");
    Engine::Runtime::Destroy(&GetGameObject());
}

}  // namespace Orvane::Maplewick::Editor
