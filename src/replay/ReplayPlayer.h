#pragma once
// Plays a replay file back: the game starts from what the recording started from (stored
// progress, screen, seed, clocks), the level's frames get the recorded pointer, and the
// level's state hash is compared with the recording's once a second and at the end. The first
// difference ends the playback and is named by its second and frames.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/InputSource.h"
#include "platform/System.h"
#include "replay/ReplayFile.h"

namespace Orvane::Maplewick::Replay {

class ReplayPlayer : public Engine::InputSource, public Engine::System {
public:
    /// Why this build cannot play the replay ("" when it can): recorded by another version, or
    /// on a level file that has changed since (both hashes named).
    static std::string Refusal(const ReplayFile& replay, const std::string& label, const std::string& gameVersion,
                               const std::filesystem::path& levelFile);

    ReplayPlayer(ReplayFile replay, std::string label);
    ~ReplayPlayer() override;

    /// Runs the keys recorded before a frame (pause, restart).
    std::function<void(ReplayCommand)> applyCommand;

    /// Puts the stored progress, the level-map flag and the screen size in place; call before
    /// the first scene loads. The level is then loaded the usual way (through the fader).
    void Prepare();
    /// Before each frame: the recorded keys and screen size of the frame coming.
    void BeforeStep();

    bool Started() const { return _started; }
    bool Done() const { return _done; }
    bool Matched() const { return _done && _problem.empty(); }
    /// The first difference from the recording ("" while none).
    const std::string& Problem() const { return _problem; }
    std::size_t FramesPlayed() const { return _index; }
    const ReplayFile& File() const { return _replay; }
    /// A line saying how the playback ended.
    std::string Summary() const;

    void Pump(double gameTime) override;
    void LateUpdate(float dt) override;
    void SceneUnloading(Engine::Scene& scene) override;

private:
    static void OnSceneLoad();
    void Fail(std::string problem);

    static inline ReplayPlayer* _active = nullptr;
    ReplayFile _replay;
    std::string _label;
    bool _started = false;
    bool _done = false;
    std::size_t _index = 0;       // the next frame to play
    std::size_t _checkpoint = 0;  // the next checkpoint to compare
    std::string _problem;
};

}  // namespace Orvane::Maplewick::Replay
