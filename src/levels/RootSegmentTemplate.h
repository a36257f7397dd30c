#pragma once
// The template of one root segment: a flat strip with its own material, a root part and two
// hidden side branches. Roots grow from it, the pooler keeps copies of it, and the level's
// decorative roots are dressed the same way.
#include <string>

#include "platform/Template.h"
#include "platform/Types.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick {
class RootPart;
}

namespace Orvane::Maplewick::Levels {

/// The segment templates a root may grow from; each looks a little different (shade and width),
/// so a root drawn from several of them looks grown rather than stamped.
inline constexpr const char* kRootSegmentNames[] = {"RootSegmentA", "RootSegmentB", "RootSegmentC"};
/// One of kRootSegmentNames.
bool IsRootSegmentName(const std::string& name);

/// The segment of that name (an unknown name gets the first one's look), in `body`'s shade.
Engine::Template RootSegmentTemplate(const std::string& name, Engine::Color body);
/// In the game's root colour.
Engine::Template RootSegmentTemplate(const std::string& name);
/// Gives `obj` a segment's strip, material and side branches, and `part` its content fields;
/// `width` scales its cross-section at full growth.
void DressRootSegment(Engine::GameObject& obj, RootPart& part, Engine::Color body, float width = 1.0f);

}  // namespace Orvane::Maplewick::Levels
