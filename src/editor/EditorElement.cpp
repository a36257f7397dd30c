/*
 * Maps between the things an editor can select and the field paths of the level file, in both
 * directions. One table ties a kind to its display name and its path; `ElementRef::Path` reads it
 * forwards to print a path, and `ElementRef::ForPath` searches it backwards to find the element a
 * path lies in. `IsListed` decides whether a path carries an index, so both directions depend on
 * it. Nothing here holds state beyond tables fixed after their first use.
 */
#include "editor/EditorElement.h"

#include <fmt/format.h>

#include <charconv>

namespace Orvane::Maplewick::Editor {

namespace {

struct KindInfo {
    ElementKind kind;
    std::string_view name;
    std::string_view list;  // the level file's array, or the field of a kind held once
};

// The order matters twice: `AllElementKinds` hands the kinds out in this order, and the first row
// is what `InfoOf` falls back to.
constexpr KindInfo Infos[] = {
    {ElementKind::Soil, "soil", "soil"},
    {ElementKind::Pot, "pot", "pot"},
    {ElementKind::Tree, "tree", "tree"},
    {ElementKind::Fruit, "fruit", "tree.fruit"},
    {ElementKind::Root, "root", "roots"},
    {ElementKind::Pool, "pool", "pools"},
    {ElementKind::Rock, "rock", "rocks"},
    {ElementKind::Worm, "worm", "worms"},
    {ElementKind::Coin, "coin", "coins"},
    {ElementKind::Seed, "seed", "seed"},
    {ElementKind::PlantTrap, "plant trap", "plantTraps"},
    {ElementKind::CameraFloor, "camera floor", "camera.follower.minMarkerY"},
    {ElementKind::CameraCeiling, "camera ceiling", "camera.follower.maxHeight"},
    {ElementKind::IntroCard, "intro card", "introImages"},
    {ElementKind::Flags, "flags", "flags"},
    {ElementKind::Decoration, "hanging root", "decorations"},
    {ElementKind::FakeRoot, "old root", "fakeRoots"},
};

const KindInfo& InfoOf(ElementKind kind) {
    for (const auto& info : Infos)
        if (info.kind == kind) return info;
    // A kind without a row reads as the soil, so a new kind needs a row here, and a case in
    // `IsListed` if levels list it.
    return Infos[0];
}

}  // namespace

const std::vector<ElementKind>& AllElementKinds() {
    // Filled on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<ElementKind> kinds = [] {
        std::vector<ElementKind> all;
        for (const auto& info : Infos) all.push_back(info.kind);
        return all;
    }();
    return kinds;
}

std::string_view ElementKindName(ElementKind kind) {
    return InfoOf(kind).name;
}

bool IsListed(ElementKind kind) {
    switch (kind) {
        case ElementKind::Fruit:
        case ElementKind::Root:
        case ElementKind::Pool:
        case ElementKind::Rock:
        case ElementKind::Worm:
        case ElementKind::Coin:
        case ElementKind::PlantTrap:
        case ElementKind::IntroCard:
        case ElementKind::Decoration:
        case ElementKind::FakeRoot:
            return true;
        default:
            return false;
    }
}

std::string ElementRef::Path() const {
    const auto& info = InfoOf(kind);
    // A kind held once ignores `index`: the pot gives "pot", while a pool with index 2 gives
    // "pools[2]".
    if (!IsListed(kind)) return std::string(info.list);
    return fmt::format("{}[{}]", info.list, index);
}

std::optional<ElementRef> ElementRef::ForPath(std::string_view fieldPath) {
    // The camera's follower: its floor and ceiling are elements, its speed is not.
    if (fieldPath.starts_with("camera.follower.minMarkerY") || fieldPath.starts_with("camera.follower.minOffset"))
        return ElementRef{ElementKind::CameraFloor, 0};
    if (fieldPath.starts_with("camera.follower.maxHeight")) return ElementRef{ElementKind::CameraCeiling, 0};
    // Longest list name first, so that "tree.fruit[0]" is fruit rather than the tree.
    const KindInfo* best = nullptr;
    for (const auto& info : Infos) {
        // The camera's two kinds were settled above by prefix, where the floor also answers for
        // "minOffset".
        if (info.kind == ElementKind::CameraFloor || info.kind == ElementKind::CameraCeiling) continue;
        if (!fieldPath.starts_with(info.list)) continue;
        const std::string_view rest = fieldPath.substr(info.list.size());
        // The name must end where a path step ends, so "seeds" is not taken for "seed". For
        // "tree.fruit[0]" both "tree" (rest ".fruit[0]") and "tree.fruit" (rest "[0]") pass, and
        // the longer one wins.
        const bool boundary = rest.empty() || rest[0] == '.' || rest[0] == '[';
        if (boundary && (!best || info.list.size() > best->list.size())) best = &info;
    }
    if (!best) return std::nullopt;
    ElementRef ref{best->kind, 0};
    if (!IsListed(best->kind)) return ref;
    std::string_view rest = fieldPath.substr(best->list.size());
    // The shortest usable rest is "[0]", three characters.
    if (rest.size() < 3 || rest[0] != '[') {
        // The list as a whole ("pools: needs at least one FinishWater") belongs to no one
        // element; the fruit list is the tree's.
        if (best->kind == ElementKind::Fruit) return ElementRef{ElementKind::Tree, 0};
        return std::nullopt;
    }
    rest.remove_prefix(1);
    int index = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    // Parsing stops at the first character that is no digit: "12].kind" gives 12 with `end` on the
    // bracket. The test for the end of the text comes before `*end`, which would otherwise read
    // past it.
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != ']' || index < 0) return std::nullopt;
    ref.index = index;
    return ref;
}

}  // namespace Orvane::Maplewick::Editor
