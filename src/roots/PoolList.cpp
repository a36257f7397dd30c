/*
 * Turns the JSON pool list into Pool entries, or into a list of what is wrong with it. Load only
 * reads the resource and passes the parsed value to FromJson, which checks the fields and resolves
 * the template names. Checking goes on after a bad entry so that one run reports as many problems
 * as it can, but a single problem is enough to withhold the list.
 */
#include "roots/PoolList.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Resources.h"

namespace {
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}
}  // namespace

PoolListLoadResult PoolList::Load(std::string_view resourcePath, const TemplateResolver& resolve) {
    nlohmann::json json;
    try {
        json = Engine::Resources::LoadJson(resourcePath);
    } catch (const std::exception& e) {
        return {std::nullopt, {fmt::format("{}: {}", resourcePath, e.what())}};
    }
    return FromJson(json, std::string(resourcePath), resolve);
}

PoolListLoadResult PoolList::FromJson(const nlohmann::json& json, const std::string& fileName,
                                      const TemplateResolver& resolve) {
    PoolListLoadResult result;
    auto problem = [&](const std::string& field, const std::string& what) {
        result.problems.push_back(fmt::format("{}: {}: {}", fileName, field, what));
    };
    if (!json.is_object()) {
        problem("(top)", "not an object (expected { \"pools\": [...] })");
        return result;
    }
    for (const auto& [key, value] : json.items())
        if (key != "pools") problem(key, "unknown field (expected only \"pools\")");
    const auto it = json.find("pools");
    if (it == json.end() || !it->is_array()) {
        problem("pools", "missing or not an array (expected a list of { \"template\", \"size\" })");
        return result;
    }
    PoolList list;
    std::set<std::string> seen;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        const std::string at = fmt::format("pools[{}]", i);
        if (!entry.is_object()) {
            problem(at, "not an object (expected { \"template\": name, \"size\": count })");
            continue;
        }
        for (const auto& [key, value] : entry.items())
            if (key != "template" && key != "size") problem(at + "." + key, "unknown field (expected template, size)");
        Pool pool;
        // A well-formed name enters `seen` before it is resolved, so a second entry with the same
        // unknown name is reported as a duplicate and resolve runs once per name.
        const auto name = entry.find("template");
        if (name == entry.end() || !name->is_string() || !ValidName(name->get<std::string>())) {
            problem(at + ".template", "missing or not a name (expected 1 to 64 letters, digits, _ or -)");
        } else if (!seen.insert(name->get<std::string>()).second) {
            problem(at + ".template",
                    fmt::format("\"{}\" is listed twice (expected each template once)", name->get<std::string>()));
        } else {
            pool.poolTemplate = resolve(name->get<std::string>());
            if (!pool.poolTemplate)
                problem(at + ".template",
                        fmt::format("\"{}\" is no template the game knows (expected a root segment template)",
                                    name->get<std::string>()));
        }
        const auto size = entry.find("size");
        // The count is compared as long long before it is narrowed: 4294967297 is rejected here,
        // where a 32-bit int could have turned it into 1. A size of 20.0 is refused too, as it
        // parses as a float; 0 is allowed.
        if (size == entry.end() || !size->is_number_integer() || size->get<long long>() < 0 ||
            size->get<long long>() > kMaxPoolSize) {
            problem(at + ".size",
                    fmt::format("missing or out of range (expected a whole number 0 to {})", kMaxPoolSize));
        } else {
            pool.poolSize = size->get<int>();
        }
        // A faulty entry is added as well, which has no effect because the list is dropped once a
        // problem was recorded.
        list.pools.push_back(std::move(pool));
    }
    if (result.problems.empty()) result.list = std::move(list);
    return result;
}
