#pragma once
// Draws the MeshFilter's mesh of its object with a material, in the object's transform.
#include <memory>

#include "platform/Component.h"
#include "platform/Material.h"

namespace Engine {

class MeshRenderer : public Component {
public:
    /// The material as set, possibly shared with other renderers.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material.SetShared(std::move(material)); }
    /// This renderer's own copy, made on first use, for changes that must not spread.
    Material& GetMaterial() { return _material.Instance(); }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool on) { _castShadows = on; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool on) { _receiveShadows = on; }

private:
    MaterialSlot _material;
    bool _castShadows = true;
    bool _receiveShadows = true;
};

}  // namespace Engine
