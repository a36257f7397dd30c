/*
 * Keys that pair a camera switch with the controller that answers to it.
 */
#pragma once

namespace Orvane::Maplewick {

enum class CameraCode {
    Main = 0,
    Secondary = 1,
    Third = 2,
    ThirdPerson = 3,
    FirstPerson = 4,
    RightSide = 5,
    LeftSide = 6,
    Gameplay = 7,
    Minigame = 8
};

}  // namespace Orvane::Maplewick
