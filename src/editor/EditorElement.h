#pragma once

// What the editor can point at in a level: one thing of the level file, named by its kind and,
// for the kinds a level lists, its place in that list. The level file's field paths map onto
// these, so that a checker message lands beside the element it names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Editor {

enum class ElementKind {
    Soil,           // "soil": size and blocks
    Pot,            // "pot"
    Tree,           // "tree": its kind and scale
    Fruit,          // "tree.fruit[i]"
    Root,           // "roots[i]": the root with its start point
    Pool,           // "pools[i]": water, poison or finishing water
    Rock,           // "rocks[i]"
    Worm,           // "worms[i]"
    Coin,           // "coins[i]"
    Seed,           // "seed"
    PlantTrap,      // "plantTraps[i]"
    CameraFloor,    // "camera.follower.minMarkerY" (with minOffset): the lowest height followed
    CameraCeiling,  // "camera.follower.maxHeight": the highest height followed
    IntroCard,      // "introImages[i]"
    Flags,          // "flags"
    Decoration,     // "decorations[i]": a hanging root
    FakeRoot,       // "fakeRoots[i]"
};

// Every kind, in the order the editor's tools list them.
const std::vector<ElementKind>& AllElementKinds();
// "pool", "plant trap", ...: for buttons and the panel's title.
std::string_view ElementKindName(ElementKind kind);
// True for the kinds a level holds a list of (index counts); the others are one per level.
bool IsListed(ElementKind kind);

struct ElementRef {
    ElementKind kind = ElementKind::Soil;
    int index = 0;  // place in its list; 0 for the kinds a level holds once

    bool operator==(const ElementRef&) const = default;
    // The element's field path in the level file: "pools[2]", "tree.fruit[0]", "soil".
    std::string Path() const;
    // The element a field path lies in ("pools[2].ellipse.radii[0]" is pools[2]); nothing for
    // "(document)" and fields no element owns (the level's name, the cameras' other settings).
    static std::optional<ElementRef> ForPath(std::string_view fieldPath);
};

}  // namespace Orvane::Maplewick::Editor
