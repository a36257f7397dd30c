#pragma once
// What the pooler keeps ready: a content file (a JSON resource) listing the templates and the
// number of copies of each, in order.
//
//   { "pools": [ { "template": "RootSegmentA", "size": 20 }, ... ] }
//
// Template names are resolved by the caller; they must be unique within the list.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "roots/Pool.h"

struct PoolListLoadResult;

class PoolList {
public:
    /// The shipped list, under the resources folder.
    static constexpr const char* kResourcePath = "Pools/PoolList";
    static constexpr int kMaxPoolSize = 1000;

    /// The template for a name, or an empty template when the game knows no such name.
    using TemplateResolver = std::function<Engine::Template(const std::string& name)>;
    std::vector<Pool> pools;

    /// Reads and checks a pool list resource. A missing or unreadable file is one problem.
    static PoolListLoadResult Load(std::string_view resourcePath, const TemplateResolver& resolve);
    static PoolListLoadResult FromJson(const nlohmann::json& json, const std::string& fileName,
                                       const TemplateResolver& resolve);
};

struct PoolListLoadResult {
    std::optional<PoolList> list;  // set only when `problems` is empty
    /// "file: field: what is wrong (expected ...)"
    std::vector<std::string> problems;
};
