/*
 * Turns the values of a JSON document into typed fields and gathers a problem for each check that
 * fails. A keyed reader such as Float or Vec2 finds its field through Member, builds the field's
 * path with Join and hands the value to the matching value reader, which checks type first and
 * range or form after that. Outputs are written only once every check has passed, so a default set
 * by the caller survives a fault. Problems go through Add into the caller's vector, held by
 * reference, which must outlive the reader. Reading can go on after a fault, so one pass can
 * report several.
 */
#include "levels/LevelReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Utf8.h"

namespace Orvane::Maplewick::Levels {

// Brackets follow interval notation: 0.5 open to 2.5 closed reads "a number in (0.5, 2.5]".
std::string Range::Describe() const {
    return fmt::format("a number in {}{}, {}{}", loOpen ? "(" : "[", lo, hi, hiOpen ? ")" : "]");
}

std::string IntRange::Describe() const {
    if (lo == hi) return fmt::format("the whole number {}", lo);
    return fmt::format("a whole number from {} to {}", lo, hi);
}

// An empty path stands for the root value, the same convention by which Join leaves out the
// leading dot.
void LevelReader::Add(const std::string& path, const std::string& what, const std::string& expected) {
    problems_.push_back({file_, path.empty() ? "(document)" : path, fmt::format("{} (expected {})", what, expected)});
}

// Checking this first gives one problem for a value of the wrong type; Member would instead report
// each required field of it as missing.
bool LevelReader::ExpectObject(const json& j, const std::string& path) {
    if (j.is_object()) return true;
    Add(path, "is " + TypeName(j), "an object");
    return false;
}

// Catches misspelt optional fields, which Member would treat as absent without a word. A value
// that is no object is passed over here, as ExpectObject reports that.
void LevelReader::KnownKeys(const json& obj, const std::string& objPath, std::initializer_list<std::string_view> keys) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& k = it.key();
        if (std::find(keys.begin(), keys.end(), std::string_view(k)) != keys.end()) continue;
        std::string list;
        for (auto key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
        Add(Join(objPath, Printable(k)), "is not a known field", "one of " + list);
    }
}

// The pointer leads into `obj` itself, so it is valid only while the document lives unchanged. A
// field holding null counts as present and fails later on its type, while a lookup in something
// that is no object counts as missing.
const LevelReader::json* LevelReader::Member(const json& obj, const char* key, const std::string& objPath,
                                             bool required, const std::string& expected) {
    if (obj.is_object()) {
        auto it = obj.find(key);
        if (it != obj.end()) return &*it;
    }
    if (required) Add(Join(objPath, key), "is missing", expected);
    return nullptr;
}

// `expected` has to read well both alone and after "an array of ", since a wrong count uses it
// bare: "3 to 64 points" works in both places. A null result covers an absent optional field as
// well as a fault; only the problem list tells them apart.
const LevelReader::json* LevelReader::Array(const json& obj, const char* key, const std::string& objPath, bool required,
                                            size_t minCount, size_t maxCount, const std::string& expected) {
    const json* v = Member(obj, key, objPath, required, "an array of " + expected);
    if (!v) return nullptr;
    const std::string path = Join(objPath, key);
    if (!v->is_array()) {
        Add(path, "is " + TypeName(*v), "an array of " + expected);
        return nullptr;
    }
    if (v->size() < minCount || v->size() > maxCount) {
        Add(path, fmt::format("has {} entries", v->size()), expected);
        return nullptr;
    }
    return v;
}

bool LevelReader::FloatValue(const json& v, const std::string& path, float& out, Range range) {
    if (!v.is_number()) {
        Add(path, "is " + TypeName(v), range.Describe());
        return false;
    }
    const double d = v.get<double>();
    // NaN would fail Holds anyway, as its comparisons are false, but infinity would pass a closed
    // infinite bound. Testing here also gives both a clearer message.
    if (!std::isfinite(d)) {
        Add(path, "is not a finite number", range.Describe());
        return false;
    }
    if (!range.Holds(d)) {
        Add(path, fmt::format("{} is out of range", d), range.Describe());
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool LevelReader::IntValue(const json& v, const std::string& path, int& out, IntRange range) {
    if (!v.is_number()) {
        Add(path, "is " + TypeName(v), range.Describe());
        return false;
    }
    std::int64_t value = 0;
    // This must come before the signed test, because is_number_integer is also true for unsigned
    // values. Without the limit check, 18446744073709551615 would turn into -1 in the cast and
    // could pass a range that allows negatives.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Add(path, fmt::format("{} is out of range", u), range.Describe());
            return false;
        }
        value = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        value = v.get<std::int64_t>();
    } else {
        // 3.0 is accepted as 3, as some writers emit every number with a point.
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) {
            Add(path, fmt::format("{} is not a whole number", d), range.Describe());
            return false;
        }
        // Compared while still a double, since casting a value such as 1e300 to a 64-bit integer
        // is undefined.
        if (d < static_cast<double>(range.lo) || d > static_cast<double>(range.hi)) {
            Add(path, fmt::format("{} is out of range", d), range.Describe());
            return false;
        }
        value = static_cast<std::int64_t>(d);
    }
    if (value < range.lo || value > range.hi) {
        Add(path, fmt::format("{} is out of range", value), range.Describe());
        return false;
    }
    // The bounds are 64-bit, so a caller must give a range that fits in int for this cast to keep
    // the value.
    out = static_cast<int>(value);
    return true;
}

bool LevelReader::Float(const json& obj, const char* key, const std::string& objPath, float& out, bool required,
                        Range range) {
    const json* v = Member(obj, key, objPath, required, range.Describe());
    // Nothing to add here: Member has already reported a missing required field, and an absent
    // optional one is a success that leaves `out` alone. The other keyed readers follow the same
    // pattern.
    if (!v) return !required;
    return FloatValue(*v, Join(objPath, key), out, range);
}

bool LevelReader::Int(const json& obj, const char* key, const std::string& objPath, int& out, bool required,
                      IntRange range) {
    const json* v = Member(obj, key, objPath, required, range.Describe());
    if (!v) return !required;
    return IntValue(*v, Join(objPath, key), out, range);
}

bool LevelReader::Bool(const json& obj, const char* key, const std::string& objPath, bool& out, bool required) {
    const json* v = Member(obj, key, objPath, required, "true or false");
    if (!v) return !required;
    if (!v->is_boolean()) {
        Add(Join(objPath, key), "is " + TypeName(*v), "true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool LevelReader::String(const json& obj, const char* key, const std::string& objPath, std::string& out, bool required,
                         size_t maxLength) {
    const std::string expected = fmt::format("a string of at most {} characters", maxLength);
    const json* v = Member(obj, key, objPath, required, expected);
    if (!v) return !required;
    const std::string path = Join(objPath, key);
    if (!v->is_string()) {
        Add(path, "is " + TypeName(*v), expected);
        return false;
    }
    const auto& s = v->get_ref<const std::string&>();
    // Characters, not bytes: "é" is one character in two bytes.
    const size_t characters = Engine::Utf8::Length(s);
    // Only the upper limit is checked; unlike IdentifierValue, this sets no minimum length.
    if (characters > maxLength) {
        Add(path, fmt::format("has {} characters", characters), expected);
        return false;
    }
    out = s;
    return true;
}

bool LevelReader::IdentifierValue(const json& v, const std::string& path, std::string& out) {
    const char* expected = "a name of 1 to 64 letters, digits, '_' or '-'";
    if (!v.is_string()) {
        Add(path, "is " + TypeName(v), expected);
        return false;
    }
    const auto& s = v.get_ref<const std::string&>();
    // Plain ASCII comparisons keep the result independent of the locale. Bytes of multi-byte
    // characters fail them, so for a name that passes, size() is also its number of characters.
    const bool good = !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (!good) {
        Add(path, fmt::format("\"{}\" is not a valid name", Printable(s)), expected);
        return false;
    }
    out = s;
    return true;
}

bool LevelReader::Identifier(const json& obj, const char* key, const std::string& objPath, std::string& out,
                             bool required) {
    const json* v = Member(obj, key, objPath, required, "a name");
    if (!v) return !required;
    return IdentifierValue(*v, Join(objPath, key), out);
}

bool LevelReader::Vec2Value(const json& v, const std::string& path, glm::vec2& out, Range range) {
    const std::string expected = "[x, y], each " + range.Describe();
    if (!v.is_array() || v.size() != 2) {
        Add(path, v.is_array() ? fmt::format("has {} numbers", v.size()) : "is " + TypeName(v), expected);
        return false;
    }
    glm::vec2 p{};
    // `&=` does not short-circuit, so both entries are read and each can report its own fault:
    // [true, 99] with a range of 0 to 10 gives one problem at index 0 and one at index 1. The
    // temporary keeps `out` from being half written.
    bool ok = FloatValue(v[0], Index(path, 0), p.x, range);
    ok &= FloatValue(v[1], Index(path, 1), p.y, range);
    if (ok) out = p;
    return ok;
}

bool LevelReader::Vec3Value(const json& v, const std::string& path, glm::vec3& out, Range range, bool allowTwo) {
    const std::string expected =
        std::string(allowTwo ? "[x, y] or [x, y, z]" : "[x, y, z]") + ", each " + range.Describe();
    const bool sizeOk = v.is_array() && (v.size() == 3 || (allowTwo && v.size() == 2));
    if (!sizeOk) {
        Add(path, v.is_array() ? fmt::format("has {} numbers", v.size()) : "is " + TypeName(v), expected);
        return false;
    }
    glm::vec3 p{0.0f, 0.0f, 0.0f};
    bool ok = FloatValue(v[0], Index(path, 0), p.x, range);
    ok &= FloatValue(v[1], Index(path, 1), p.y, range);
    // Indexing a const array past its end is undefined, so the third entry is read only when it
    // exists; otherwise z keeps the 0 set above.
    if (v.size() == 3) ok &= FloatValue(v[2], Index(path, 2), p.z, range);
    if (ok) out = p;
    return ok;
}

bool LevelReader::Vec2(const json& obj, const char* key, const std::string& objPath, glm::vec2& out, bool required,
                       Range range) {
    const json* v = Member(obj, key, objPath, required, "[x, y], each " + range.Describe());
    if (!v) return !required;
    return Vec2Value(*v, Join(objPath, key), out, range);
}

// Join("pot", "position") gives "pot.position", and Join("", "pot") gives "pot" for a field of the
// root.
std::string LevelReader::Join(const std::string& objPath, std::string_view key) {
    if (objPath.empty()) return std::string(key);
    return objPath + "." + std::string(key);
}

std::string LevelReader::Index(const std::string& path, size_t i) {
    return fmt::format("{}[{}]", path, i);
}

// The names carry their article so that they fit after "is " in a message. The three number kinds
// share one name, as the difference lies in how the library stores them.
std::string LevelReader::TypeName(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "an unexpected value";
    }
}

std::string LevelReader::Printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 40)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u >= 0x20 && u < 0x7f) ? c : '?';
    }
    if (s.size() > 40) out += "...";
    return out;
}

// Two names a and b give: one of "a", "b". The order is that of `names`, where Enum takes a name's
// index as the enum value.
std::string LevelReader::OneOf(const std::vector<std::string>& names) {
    std::string out = "one of ";
    for (size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
    return out;
}

}  // namespace Orvane::Maplewick::Levels
