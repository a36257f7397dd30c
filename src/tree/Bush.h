#pragma once
// Marks a tree model as a bush.
#include "platform/Component.h"

namespace Orvane::Maplewick::TreeComponent {

class Bush : public Engine::Component {};

}  // namespace Orvane::Maplewick::TreeComponent
