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

Engine::Template RootSegmentTemplate(const std::string& name, Engine::Color body);
/// In the game's root colour.
Engine::Template RootSegmentTemplate(const std::string& name);
/// Gives `obj` a segment's strip, material and side branches, and `part` its content fields.
void DressRootSegment(Engine::GameObject& obj, RootPart& part, Engine::Color body);

}  // namespace Orvane::Maplewick::Levels
