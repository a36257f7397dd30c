/*
 * Screen codes with fixed numbers; a zero-initialised one means Generic, not None.
 */
#pragma once

namespace Orvane::Maplewick {

enum class ScreenCode {
    Generic = 0,
    Loading = 1,
    Start = 2,
    GamePlay = 3,
    LevelEndWin = 4,
    LevelEndFail = 5,
    None = 6
};

}  // namespace Orvane::Maplewick
