#pragma once

#include "platform/DrawList.h"

namespace Engine {

/// Cuts a mesh along a horizontal plane of its own (local) space, as a liquid shader that
/// shows only what lies below its level would.
class MeshClip {
public:
    /// The part of `mesh` at or below local height `y`: triangles that cross the line are cut
    /// and their colours interpolated at the cut. Other fields are kept.
    static MeshItem Below(const MeshItem& mesh, float y);
};

}  // namespace Engine
