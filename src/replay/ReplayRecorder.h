#pragma once
// Records every level played: the pointer exactly as the game read it at each fixed frame
// (positions on the input's grid), the keys that paused or restarted, and the level's state
// hash once a second. It stands between the real input source and the engine, so what is kept
// is what play consumed. At each level load it also reseeds the random generator, so a level
// depends on nothing played before it but the seed it records.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputSource.h"
#include "platform/System.h"
#include "replay/ReplayFile.h"

namespace Orvane::Maplewick::Replay {

class ReplayRecorder : public Engine::InputSource, public Engine::System {
public:
    struct Settings {
        /// What plays (the window, the autoplay); none: nothing touches the screen.
        std::shared_ptr<Engine::InputSource> input;
        std::uint64_t runSeed = 1;
        std::string gameVersion;
        /// The level file a scene is built from; empty for scenes that are not levels.
        std::function<std::filesystem::path(const std::string& sceneName)> levelFileOf;
    };

    /// Makes the recorder the engine's input source and one of its systems.
    static std::shared_ptr<ReplayRecorder> Install(Settings settings);
    explicit ReplayRecorder(Settings settings);
    ~ReplayRecorder() override;

    /// Called with each level's record when the level is left (or the run ends in it).
    std::function<void(const ReplayFile&)> onLevelRecorded;

    /// A key that changes play was handled; it goes into the next frame's record.
    void Note(ReplayCommand command);
    /// The game screen's size before a frame (a window may be resized).
    void NoteScreen(int width, int height);

    /// The level in play so far, up to the last whole frame; empty outside a level.
    std::optional<ReplayFile> Current() const;
    /// The run is over: the level in play is recorded as it stands.
    void Finish();

    /// The seed a level load gets: the run's seed and how many levels were loaded before.
    static std::uint64_t LevelSeed(std::uint64_t runSeed, std::uint64_t loadIndex);

    void Pump(double gameTime) override;
    void LateUpdate(float dt) override;
    void SceneUnloading(Engine::Scene& scene) override;

private:
    static void OnSceneLoad();
    void BeginLevel(const std::string& sceneName);
    void EndLevel();
    ReplayFile Finished() const;

    static inline ReplayRecorder* _active = nullptr;
    Settings _settings;
    std::uint64_t _loads = 0;
    bool _recording = false;
    bool _levelKnown = false;  // level number and kind read from the built scene
    ReplayFile _file;
    std::size_t _framesDone = 0;  // frames whose state was hashed
    std::uint64_t _lastHash = 0;
    int _lastCoins = 0;
    float _lastSeconds = 0;
    ReplayOutcome _outcome = ReplayOutcome::Unfinished;
    std::vector<ReplayCommand> _commands;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _noteWidth = 0;
    int _noteHeight = 0;
};

}  // namespace Orvane::Maplewick::Replay
