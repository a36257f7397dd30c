#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.
#include <memory>

#include "platform/Component.h"
#include "platform/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
