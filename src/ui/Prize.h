#pragma once
// One prize picture, earned piece by piece: its title, its puzzle grid (x columns, y rows) and
// the sprites of its pieces, in the order the grid lays its cells (row by row from the top left).
#include <string>
#include <vector>

namespace Orvane::Maplewick::UI {

struct PrizeSize {
    int x = 1;
    int y = 1;
};

struct Prize {
    std::string name;
    PrizeSize size;
    std::vector<std::string> pieces;
    std::string completed;
};

}  // namespace Orvane::Maplewick::UI
