#pragma once

// Typed, range-checked access to the fields of a JSON content file. Every accessor checks
// the JSON type before it converts, so nothing here throws; each fault is recorded as a
// LevelProblem naming the field path and what was expected.

#include "levels/LevelLoader.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Maplewick::Levels {

struct Range {
    double lo;
    double hi;
    bool loOpen;  // lo itself is outside the range
    bool hiOpen;
    bool Holds(double v) const { return (loOpen ? v > lo : v >= lo) && (hiOpen ? v < hi : v <= hi); }
    std::string Describe() const;
};

struct IntRange {
    std::int64_t lo;
    std::int64_t hi;
    std::string Describe() const;
};

class LevelReader {
public:
    using json = nlohmann::json;

    LevelReader(std::string file, std::vector<LevelProblem>& problems) : file_(std::move(file)), problems_(problems) {}

    void Add(const std::string& path, const std::string& what, const std::string& expected);

    bool ExpectObject(const json& j, const std::string& path);
    // Reports every member of `obj` that is not in `keys`.
    void KnownKeys(const json& obj, const std::string& objPath, std::initializer_list<std::string_view> keys);
    // The member, or nullptr; a missing required member is reported with `expected`.
    const json* Member(const json& obj, const char* key, const std::string& objPath, bool required,
                       const std::string& expected);
    // An array member with `minCount` to `maxCount` entries, or nullptr (reported unless absent and optional).
    const json* Array(const json& obj, const char* key, const std::string& objPath, bool required, size_t minCount,
                      size_t maxCount, const std::string& expected);

    // Field readers: true when the field was read or is optional and absent (then `out` keeps its default).
    bool Float(const json& obj, const char* key, const std::string& objPath, float& out, bool required, Range range);
    bool Int(const json& obj, const char* key, const std::string& objPath, int& out, bool required, IntRange range);
    bool Bool(const json& obj, const char* key, const std::string& objPath, bool& out, bool required);
    bool String(const json& obj, const char* key, const std::string& objPath, std::string& out, bool required,
                size_t maxLength);
    bool Identifier(const json& obj, const char* key, const std::string& objPath, std::string& out, bool required);
    bool Vec2(const json& obj, const char* key, const std::string& objPath, glm::vec2& out, bool required, Range range);

    // Value readers: the JSON value itself, reported under `path`.
    bool FloatValue(const json& v, const std::string& path, float& out, Range range);
    bool IntValue(const json& v, const std::string& path, int& out, IntRange range);
    bool IdentifierValue(const json& v, const std::string& path, std::string& out);
    bool Vec2Value(const json& v, const std::string& path, glm::vec2& out, Range range);
    // [x, y, z]; with `allowTwo` also [x, y] (z = 0).
    bool Vec3Value(const json& v, const std::string& path, glm::vec3& out, Range range, bool allowTwo);

    template <typename E>
    bool Enum(const json& obj, const char* key, const std::string& objPath, const std::vector<std::string>& names,
              E& out, bool required) {
        const json* v = Member(obj, key, objPath, required, OneOf(names));
        if (!v) return !required;
        const std::string path = Join(objPath, key);
        if (!v->is_string()) {
            Add(path, "is " + TypeName(*v), OneOf(names));
            return false;
        }
        const auto& s = v->get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == s) {
                out = static_cast<E>(i);
                return true;
            }
        }
        Add(path, fmt::format("\"{}\" is not a known kind", Printable(s)), OneOf(names));
        return false;
    }

    static std::string Join(const std::string& objPath, std::string_view key);
    static std::string Index(const std::string& path, size_t i);
    static std::string TypeName(const json& j);
    // At most 40 characters, anything outside printable ASCII shown as '?'.
    static std::string Printable(std::string_view s);
    static std::string OneOf(const std::vector<std::string>& names);

private:
    std::string file_;
    std::vector<LevelProblem>& problems_;
};

}  // namespace Orvane::Maplewick::Levels
