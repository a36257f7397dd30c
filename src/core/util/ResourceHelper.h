#pragma once
// Loading every resource of one kind below a folder of the confined resources folder. A kind is
// any type with `static std::shared_ptr<const T> Load(std::string_view resourcePath)` that throws
// for a file that is not one of it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace Orvane::Core::ResourceRepository {

class ResourceHelper {
public:
    /// Every resource under `path` that loads as a T, in name order; other files are skipped.
    template <class T>
    static std::vector<std::shared_ptr<const T>> GetAllInstancesFromResources(const std::string& path) {
        std::vector<std::shared_ptr<const T>> out;
        for (const std::string& name : Engine::Resources::List(path)) {
            try {
                out.push_back(T::Load(name));
            } catch (const std::exception&) {
                // Not a T: another kind of resource shares the folder.
            }
        }
        return out;
    }
};

}  // namespace Orvane::Core::ResourceRepository
