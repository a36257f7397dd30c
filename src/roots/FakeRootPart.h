#pragma once
// A root segment placed with the level instead of dug: it never receives Init, so it keeps the
// scale it was placed with, but it takes part in the waves its root's effect handler runs.
#include "roots/RootPart.h"

namespace Orvane::Maplewick {

class FakeRootPart : public RootPart {};

}  // namespace Orvane::Maplewick
