#pragma once
// A material: a main colour and named shader properties (colours and floats).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace Engine {

class Material {
public:
    /// The colour properties the renderer draws with, before the main colour (see
    /// SceneDrawCollector::MaterialColor).
    static constexpr const char* kBaseColor = "_BaseColor";
    static constexpr const char* kColor = "_Color";

    explicit Material(std::string name = "Material", Color color = Color{}) : _name(std::move(name)), _color(color) {}

    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

    // Looked up by view: the renderer asks for properties of every mesh every frame.
    bool HasProperty(std::string_view name) const {
        return _colors.find(name) != _colors.end() || _floats.find(name) != _floats.end();
    }
    Color GetColor(std::string_view name) const;
    void SetColor(const std::string& name, Color c) { _colors[name] = c; }
    float GetFloat(std::string_view name) const;
    void SetFloat(const std::string& name, float v) { _floats[name] = v; }

    /// A separate copy that can change without touching this one.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string _name;
    Color _color;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
};

/// A renderer's material: the one set (possibly shared with other renderers) until the renderer
/// asks for its own copy, which it then keeps, so colour changes never spread to others.
class MaterialSlot {
public:
    const std::shared_ptr<Material>& Shared() const { return _material; }
    void SetShared(std::shared_ptr<Material> material) {
        _material = std::move(material);
        _ownsInstance = false;
    }
    /// This renderer's own copy, made on first use.
    Material& Instance() {
        if (!_material) _material = std::make_shared<Material>();
        if (!_ownsInstance) {
            _material = _material->Clone();
            _ownsInstance = true;
        }
        return *_material;
    }

private:
    std::shared_ptr<Material> _material;
    bool _ownsInstance = false;
};

}  // namespace Engine
