#pragma once
// The attempt was lost: reports the failure, fades the pot back in and opens the fail screen.
// The stored progress is left as it was; the player restarts from the fail screen.
#include <string>

#include "game/LevelEndState.h"

namespace Orvane::Maplewick {

class LevelLoseState : public LevelEndState {
public:
    /// `reason` names what ended the attempt ("poison", "obstacle", "plant trap") in the result line.
    LevelLoseState(CoreFramework::LevelContext& level, float cameraDelay, float uiDelay, std::string reason = {})
        : LevelEndState(level, cameraDelay, uiDelay), _reason(std::move(reason)) {}

    /// What the fail card tells the player about `reason`; a reason it does not know gets a
    /// general line.
    static std::string CauseText(const std::string& reason);
    /// The text key of the fail card's cause line.
    static std::string CauseKey(const std::string& reason);

    /// The few words the floating fail text adds.
    static std::string ShortCause(const std::string& reason);

    void OnEnter() override;
    void OnExit() override;
    void HandleCamera();
    /// The tree reacts to the loss: poisoned for "poison", crashed for any other named reason.
    void ReactTree();

private:
    std::string _reason;
};

}  // namespace Orvane::Maplewick
