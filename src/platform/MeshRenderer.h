#pragma once
// Draws the MeshFilter's mesh of its object with a material, in the object's transform.
#include <memory>

#include "platform/Component.h"
#include "platform/Material.h"

namespace Engine {

class MeshRenderer : public Component {
public:
    /// The material as set, possibly shared with other renderers.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        _ownsInstance = false;
    }
    /// This renderer's own copy, made on first use, for changes that must not spread.
    Material& GetMaterial() {
        if (!_material) _material = std::make_shared<Material>();
        if (!_ownsInstance) {
            _material = _material->Clone();
            _ownsInstance = true;
        }
        return *_material;
    }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool on) { _castShadows = on; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool on) { _receiveShadows = on; }

private:
    std::shared_ptr<Material> _material;
    bool _ownsInstance = false;
    bool _castShadows = true;
    bool _receiveShadows = true;
};

}  // namespace Engine
