#pragma once
// The template of one root segment: a flat strip with its own material and a root part. Roots
// grow from it, and the pooler keeps copies of it.
#include <string>

#include "platform/Template.h"
#include "platform/Types.h"

namespace Orvane::Maplewick::Levels {

Engine::Template RootSegmentTemplate(const std::string& name, Engine::Color body);
/// In the game's root colour.
Engine::Template RootSegmentTemplate(const std::string& name);

}  // namespace Orvane::Maplewick::Levels
