/*
 * Looks up material values by name; an unset colour falls back to `_color`, an unset float to 0.
 */
#include "platform/Material.h"

namespace Engine {

Color Material::GetColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? _color : it->second;
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace Engine
