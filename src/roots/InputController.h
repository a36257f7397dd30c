#pragma once
// Turns a finger drag into digging: a press on the dig area selects the nearest movable root
// tip and snaps the input follower onto it, the held finger drives the follower, and every
// frame the follower's position is offered to the selected tip's digging controller.
#include <vector>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Button.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Types.h"

namespace Engine {
class Camera;
}
class RootHeadCircleClipper;

namespace Orvane::Maplewick {
class RootCreator;
}
namespace Orvane::Maplewick::Digging {
class DiggingController;
class RootHead;
}  // namespace Orvane::Maplewick::Digging

namespace Orvane::Maplewick::UI {
class MiniGameTutorial;
}

namespace Orvane::Maplewick::Input {

class InputFollower;

class InputController : public Engine::Component {
public:
    explicit InputController(CoreFramework::LevelContext& level) : _level(level) {}

    /// The steering's reach and the buttons it answers to.
    struct Settings {
        float inputFollowerZPos = 0;
        float inputFollowerRadius = 0.2f;
        /// How close to a tip a press must be.
        float perceptionRadius = 1.0f;
        Engine::Button* restartButton = nullptr;
        /// The mini game's hint, opened once the fruit can be tapped.
        UI::MiniGameTutorial* miniGameTutorial = nullptr;
    };
    /// Takes its settings; call once, right after adding it and before its first frame.
    void Configure(const Settings& settings) {
        inputFollowerZPos = settings.inputFollowerZPos;
        inputFollowerRadius = settings.inputFollowerRadius;
        perceptionRadius = settings.perceptionRadius;
        restartButton = settings.restartButton;
        miniGameTutorial = settings.miniGameTutorial;
    }
    /// Length of the hold's ray onto the dig area.
    static constexpr float kHoldRayLength = 300.0f;

    InputFollower* inputFollower = nullptr;
    /// The follower's template; without one a plain follower body is made.
    Engine::Template inputFollowerObject;
    Digging::RootHead* selectedRootHead = nullptr;
    /// A press hit the dig area and the hold may drive the follower.
    bool isInputFollowerChose = false;
    /// Dig points are appended this frame.
    bool willDig = false;
    /// Set while the follower is carried into finishing water: dig points keep coming.
    bool willFinishDig = false;
    /// Raised by OnDownMiniGame: a press during the end-level mini game.
    Engine::Event<> MiniGameDown;

    /// The level's restart button, hidden while a root is absorbing; may be null.
    Engine::Button* RestartButton() const { return restartButton; }
    /// How close to a tip a press must be.
    float PerceptionRadius() const { return perceptionRadius; }
    /// The mini game's hint; may be null.
    UI::MiniGameTutorial* MiniGameHint() const { return miniGameTutorial; }
    /// Ends a drag: stops the follower, forgets the selected tip and releases the distance limit.
    void ClearInputs();
    /// The movable tip whose newest segment lies nearest the point, within perceptionRadius.
    Digging::RootHead* GetSelectedRootHead(Engine::Vec3 hitPoint) const;
    void OnDown();
    void OnHold();
    void OnUp() { ClearInputs(); }
    void OnDownMiniGame() { MiniGameDown.Invoke(); }

    Digging::DiggingController* SelectedDiggingController() const { return _selectedDiggingController; }
    Digging::DiggingController* SelectedDiggingControllerAtStart() const { return _selectedDiggingControllerAtStart; }
    Engine::Vec3 Offset() const { return _offset; }
    const std::vector<Digging::RootHead*>& RootHeads() const { return _rootHeads; }

    /// The root creator of a tip: its own field, else the nearest one on the tip or its parents.
    static RootCreator* CreatorOf(const Digging::RootHead* tip);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    CoreFramework::LevelContext& _level;
    float inputFollowerZPos = 0;
    float inputFollowerRadius = 0.2f;
    float perceptionRadius = 1.0f;
    Engine::Button* restartButton = nullptr;
    UI::MiniGameTutorial* miniGameTutorial = nullptr;
    /// Casts the pointer onto the dig area; false for a miss or a pointer off the screen.
    bool CastPointer(Engine::Vec2 screen, float maxDistance, Engine::Vec3& hitPoint) const;

    Engine::Camera* _mainCam = nullptr;
    RootHeadCircleClipper* _rootHeadCircleClipper = nullptr;
    std::vector<Digging::RootHead*> _rootHeads;
    Digging::DiggingController* _selectedDiggingController = nullptr;
    Digging::DiggingController* _selectedDiggingControllerAtStart = nullptr;
    float _zPos = 0;
    Engine::Vec3 _offset{0, 0, 0};
    float _maxHapticTime = 1;
    float _hapticTimer = 0;
    bool _isFirst = false;
};

}  // namespace Orvane::Maplewick::Input
