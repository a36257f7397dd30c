#pragma once
// Which coordinates a pose is given in: the world's, or the object's own relative to its parent.

namespace CoreFramework {

enum class Space { World, Self };

}  // namespace CoreFramework
