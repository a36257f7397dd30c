/*
 * Steers a live run with the frames of one recorded level and stops at the first point where run
 * and record part. Prepare sets the starting conditions, the scene-load hook starts the playback,
 * and each frame then goes through BeforeStep, Pump and LateUpdate in that order. All three work
 * on the step at _index, and LateUpdate alone moves it on. The run ends in Fail, with a reason, or
 * at the last frame with everything equal.
 */
#include "replay/ReplayPlayer.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "game/LevelReport.h"
#include "platform/InputState.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "replay/StateHash.h"

namespace Orvane::Maplewick::Replay {

namespace {
const char* OutcomeName(ReplayOutcome o) {
    switch (o) {
        case ReplayOutcome::Won:
            return "won";
        case ReplayOutcome::Lost:
            return "lost";
        case ReplayOutcome::Unfinished:
            break;
    }
    return "unfinished";
}

std::string Frames(std::size_t first, std::size_t last) {
    return fmt::format("frames {} to {}", first, last);
}
}  // namespace

// The first check that fails gives the message. The file's name is not compared, so a level moved
// elsewhere with the same bytes passes.
std::string ReplayPlayer::Refusal(const ReplayFile& replay, const std::string& label, const std::string& gameVersion,
                                  const std::filesystem::path& levelFile) {
    if (replay.gameVersion != gameVersion)
        return fmt::format("{} was recorded by Maplewick {}; this is Maplewick {}, which may play differently", label,
                           replay.gameVersion, gameVersion);
    if (levelFile.empty())
        return fmt::format("{} plays the scene \"{}\", which this game does not have", label, replay.sceneName);
    // Binary mode keeps line endings as they are on disk; the recorder reads the file the same
    // way, and one translated byte would give another hash.
    std::ifstream in(levelFile, std::ios::binary);
    if (!in) return fmt::format("{} plays the level file {}, which cannot be read", label, levelFile.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::uint64_t now = ReplayFile::LevelHashOf(bytes);
    if (now != replay.levelHash)
        return fmt::format("{} was recorded on {} with hash {}; {} now has hash {}: the level has changed since", label,
                           replay.levelFile, ReplayFile::HashText(replay.levelHash), levelFile.string(),
                           ReplayFile::HashText(now));
    return {};
}

ReplayPlayer::ReplayPlayer(ReplayFile replay, std::string label)
    : _replay(std::move(replay)), _label(std::move(label)) {
    // A function-local static is initialised once, so however many players are made, the hook is
    // added a single time and finds its player through _active.
    static const bool hooked = (Engine::Runtime::AddSceneLoadHook(&ReplayPlayer::OnSceneLoad), true);
    (void)hooked;
    _active = this;
}

ReplayPlayer::~ReplayPlayer() {
    if (_active == this) _active = nullptr;
}

void ReplayPlayer::Prepare() {
    Engine::PreferenceStore::OpenInMemory();
    // Clearing first keeps a key the recording lacks from surviving into the replayed level.
    Engine::PreferenceStore::DeleteAll();
    for (const auto& [key, value] : _replay.preferences) Engine::PreferenceStore::SetInt(key, value);
    if (_replay.mapReplay) LevelManager::PlayNextAsReplay(_replay.levelNumber, _replay.allPlayed);
    Engine::Screen::SetSize(_replay.screenWidth, _replay.screenHeight);
}

void ReplayPlayer::OnSceneLoad() {
    ReplayPlayer* self = _active;
    // The hook runs for other scenes too. Once started, a later load of the same scene leaves
    // clock and seed alone.
    if (!self || self->_started || Engine::Runtime::SceneBeingLoaded() != self->_replay.sceneName) return;
    // The level starts from the recording's clocks and seed, so timers and random draws agree.
    Engine::Runtime::SetClock(self->_replay.clock);
    Engine::Random::Seed(self->_replay.seed);
    LevelReport::ForgetLastLine();
    self->_started = true;
    // LateUpdate returns early when there are no steps, so without this _done would stay false for
    // good.
    if (self->_replay.steps.empty()) self->Fail("it holds no frames");
}

void ReplayPlayer::BeforeStep() {
    if (!_started || _done || _index >= _replay.steps.size()) return;
    const ReplayStep& step = _replay.steps[_index];
    if (step.screenWidth > 0) Engine::Screen::SetSize(step.screenWidth, step.screenHeight);
    if (applyCommand)
        for (ReplayCommand c : step.commands) applyCommand(c);
}

void ReplayPlayer::Pump(double) {
    if (!_started || _done || _index >= _replay.steps.size()) {
        Engine::InputState::Restore({});  // nothing touches the screen outside the recording
        return;
    }
    Engine::InputState::Restore(_replay.steps[_index].input);
}

void ReplayPlayer::Fail(std::string problem) {
    // Later calls are ignored, so _problem keeps the first difference, and a finished match cannot
    // turn into a failure.
    if (_done) return;
    _problem = std::move(problem);
    _done = true;
}

void ReplayPlayer::LateUpdate(float) {
    if (!_started || _done || _index >= _replay.steps.size()) return;
    // frame is the 0-based frame just played, while _index now counts the frames played: after the
    // last of 150, frame is 149 and _index 150.
    const std::size_t frame = _index++;
    const bool last = _index == _replay.steps.size();
    const bool checkpoint = _checkpoint < _replay.checkpoints.size() && _replay.checkpoints[_checkpoint].step == frame;
    if (!checkpoint && !last) return;
    const std::uint64_t hash = StateHash::OfActiveLevel();
    if (checkpoint) {
        const std::uint64_t want = _replay.checkpoints[_checkpoint].hash;
        if (hash != want) {
            // The runs parted after the last checkpoint that agreed. With checkpoints at steps 59
            // and 119 and the second differing, the message says second 2, frames 60 to 119.
            const std::size_t from = _checkpoint == 0 ? 0 : _replay.checkpoints[_checkpoint - 1].step + 1;
            return Fail(fmt::format("the level's state first differs at second {} ({}): hash {}, recorded {}",
                                    (frame + 1) / ReplayFile::kStepsPerSecond, Frames(from, frame),
                                    ReplayFile::HashText(hash), ReplayFile::HashText(want)));
        }
        ++_checkpoint;
    }
    if (!last) return;
    // With 150 frames and the last checkpoint at 119, this names frames 120 to 149. With 120
    // frames, from is 120, past the last frame, and std::min brings it back to 119.
    const std::size_t from = _replay.checkpoints.empty() ? 0 : _replay.checkpoints.back().step + 1;
    if (hash != _replay.finalHash)
        return Fail(fmt::format("the level's final state differs ({} of {}): hash {}, recorded {}",
                                Frames(std::min(from, frame), frame), _replay.steps.size(), ReplayFile::HashText(hash),
                                ReplayFile::HashText(_replay.finalHash)));
    const ReplayOutcome outcome = StateHash::OutcomeNow();
    const int coins = StateHash::CoinsNow();
    const float seconds = StateHash::SecondsNow();
    const std::string& line = LevelReport::LastLine();
    // The recorder keeps a win or loss it saw earlier even if the game has moved to another state
    // since, so Unfinished here is accepted against any recorded outcome. Seconds are compared
    // exactly, not within a tolerance.
    if (coins != _replay.coins || seconds != _replay.seconds || line != _replay.resultLine ||
        (outcome != ReplayOutcome::Unfinished && outcome != _replay.outcome))
        return Fail(
            fmt::format("the level ends otherwise: \"{}\" with {} coins after {} s, recorded \"{}\" with {} "
                        "coins after {} s",
                        line, coins, seconds, _replay.resultLine, _replay.coins, _replay.seconds));
    _done = true;
}

void ReplayPlayer::SceneUnloading(Engine::Scene& scene) {
    // Leaving after the last frame is no failure, as _done is set by then. The persistent scene is
    // not the level, so its unloading is ignored.
    if (_started && !_done && &scene != &Engine::Runtime::PersistentScene() && scene.Name() == _replay.sceneName)
        Fail(fmt::format("the level was left at frame {}, while the recording goes on to frame {}", _index,
                         _replay.steps.size()));
}

std::string ReplayPlayer::Summary() const {
    if (!_started) return fmt::format("Replay {}: the level {} never started", _label, _replay.sceneName);
    if (!_done) return fmt::format("Replay {}: stopped at frame {} of {}", _label, _index, _replay.steps.size());
    if (!_problem.empty()) return fmt::format("Replay {} does not play as recorded: {}", _label, _problem);
    return fmt::format("Replay {}: level {} {} as recorded, coins {}, {} frames, state {}", _label, _replay.levelNumber,
                       OutcomeName(_replay.outcome), _replay.coins, _replay.steps.size(),
                       ReplayFile::HashText(_replay.finalHash));
}

}  // namespace Orvane::Maplewick::Replay
