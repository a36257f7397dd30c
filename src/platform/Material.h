#pragma once
// A material: a main colour and named shader properties (colours and floats).
#include <atomic>
#include <cstdint>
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
    // A copy is another material: it gets its own stamp, so a cache keyed by address and stamp
    // never takes one for the other.
    Material(const Material& other)
        : _name(other._name), _color(other._color), _colors(other._colors), _floats(other._floats) {}
    Material& operator=(const Material& other) {
        _name = other._name;
        _color = other._color;
        _colors = other._colors;
        _floats = other._floats;
        _stamp = NextStamp();
        return *this;
    }

    /// Unique among all materials of the run and new after every change: equal stamps mean the
    /// same material, unchanged, so what was worked out from it can be kept.
    std::uint64_t Stamp() const { return _stamp; }

    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) {
        _color = c;
        _stamp = NextStamp();
    }

    // Looked up by view: the renderer asks for properties of every mesh every frame.
    bool HasProperty(std::string_view name) const {
        return _colors.find(name) != _colors.end() || _floats.find(name) != _floats.end();
    }
    Color GetColor(std::string_view name) const;
    void SetColor(const std::string& name, Color c) {
        _colors[name] = c;
        _stamp = NextStamp();
    }
    float GetFloat(std::string_view name) const;
    void SetFloat(const std::string& name, float v) {
        _floats[name] = v;
        _stamp = NextStamp();
    }

    /// A separate copy that can change without touching this one.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string _name;
    Color _color;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::uint64_t _stamp = NextStamp();

    static std::uint64_t NextStamp() {
        static std::atomic<std::uint64_t> clock{0};
        return clock.fetch_add(1, std::memory_order_relaxed) + 1;
    }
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
