#pragma once
// The resources of one kind under one folder, loaded on first use and kept.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/ResourceHelper.h"
#include "platform/EngineError.h"

namespace Orvane::Core::ResourceRepository {

template <class T>
class ResourceRepository {
public:
    /// Throws ArgumentNullError("resourcesPath") for a missing path.
    explicit ResourceRepository(const char* resourcesPath) {
        if (!resourcesPath) throw Engine::ArgumentNullError("resourcesPath");
        _resourcesPath = resourcesPath;
    }

    /// Loads every T under the folder on first access; later accesses return the same list.
    std::span<const std::shared_ptr<const T>> Items() {
        if (!_items) _items = ResourceHelper::GetAllInstancesFromResources<T>(_resourcesPath);
        return *_items;
    }
    bool IsInitialized() const { return _items.has_value(); }
    const std::string& ResourcesPath() const { return _resourcesPath; }

private:
    std::optional<std::vector<std::shared_ptr<const T>>> _items;
    std::string _resourcesPath;
};

}  // namespace Orvane::Core::ResourceRepository
