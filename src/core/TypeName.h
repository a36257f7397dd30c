#pragma once
// Class names at run time: the simple name (no namespace) and the full name of a type.
#include <string>
#include <typeinfo>

namespace CoreFramework {

/// "Orvane::Maplewick::LevelManager" for a type_info of that class.
std::string FullTypeName(const std::type_info& type);
/// "LevelManager": the full name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace CoreFramework
