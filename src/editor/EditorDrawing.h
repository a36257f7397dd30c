#pragma once

// The level as the editor shows it: the soil, pools, rocks, worms, coins, the seed and plant
// traps in the game's own meshes and colours, and for what the game draws only in play (the
// pot, the tree, the roots' start points, hanging and old roots, the camera's floor and
// ceiling) plain marks in the same palette. The selected element gets a ring. Rebuilt under
// one object after every change.

#include "editor/EditorDocument.h"

#include <optional>

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::Editor {

class EditorDrawing {
public:
    static void Build(Engine::GameObject& root, const EditorDocument& document, std::optional<ElementRef> selected);
};

}  // namespace Orvane::Maplewick::Editor
