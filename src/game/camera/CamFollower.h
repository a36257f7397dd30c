#pragma once
// Keeps the digging root in view: while the finger is down, moves this object vertically
// toward the selected root tip's height, smoothly, clamped between the level's floor marker and
// a fixed ceiling. Its horizontal position and depth never change.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Sequence.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Digging {
class RootHead;
}
namespace Orvane::Maplewick::Input {
class InputManager;
}

namespace Orvane::Maplewick {

class CamFollower : public Engine::Component {
public:
    explicit CamFollower(CoreFramework::LevelContext& level) : _level(level) {}

    /// How fast and how high it follows.
    struct Settings {
        /// Interpolation rate per second of frame time.
        float smoothSpeed = 0.125f;
        float minDistance = 0;
        /// Ceiling of the followed height (world y).
        float maxDistance = 15;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        smoothSpeed = settings.smoothSpeed;
        minDistance = settings.minDistance;
        maxDistance = settings.maxDistance;
    }

    /// This object's x and z, and the tip's world y clamped between the floor marker and maxDistance.
    Engine::Vec3 GetTargetCamPosition(const Digging::RootHead* rootHead) const;
    /// The tip the steering input has selected now.
    Digging::RootHead* GetSelectedRootHead() const;
    void MakeFollowRoutine();
    /// A routine that waits no time and ends.
    void FollowOnce(Digging::RootHead* rootHead);

    /// The clamp of the follower: `minimum` wins when the range is empty.
    static float ClampHeight(float y, float minimum, float maximum);

    Digging::RootHead* SelectedRootHead() const { return _selectedRootHead; }
    bool IsFollowing() const { return _following; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    CoreFramework::LevelContext& _level;
    float smoothSpeed = 0.125f;
    float minDistance = 0;
    float maxDistance = 15;
    Engine::Routine FollowRoutine();
    static Engine::Routine WaitNoTime();

    bool _canMove = false;
    std::vector<Digging::RootHead*> _rootHeads;
    Input::InputManager* _inputManager = nullptr;
    Digging::RootHead* _selectedRootHead = nullptr;
    bool _isMoved = false;
    bool _following = false;
    Engine::RoutineHandle _followRoutine;
    Engine::Sequence _camSequence;
};

}  // namespace Orvane::Maplewick
