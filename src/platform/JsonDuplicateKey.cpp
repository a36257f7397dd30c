/*
 * Runs the text through a streaming parser that builds no document and stops at the first key
 * repeated inside one object. A stack holds one frame per open object or array, with its path and
 * the keys seen so far. Scalars and containers alike go through NextPath, which keeps array
 * indices in step.
 */
#include "platform/JsonDuplicateKey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace Engine {
namespace {

// Keeps at most 40 bytes and shows each byte outside printable ASCII as '?', so a character of
// several bytes gives several marks.
std::string Printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

/// Walks the document as a stream of events, keeping the path and the keys seen per object.
class DuplicateFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::string> duplicate;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        Frame& f = frames_.back();
        f.key = Printable(k);
        // The full key is compared, not its printable form, so long keys that differ only after
        // byte 40 stay distinct.
        if (!f.keys.insert(k).second) {
            duplicate = f.path.empty() ? f.key : f.path + "." + f.key;
            // Returning false makes the parser stop, which keeps the first repeat as the result.
            return false;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool object;
        std::string path;
        std::set<std::string> keys;
        std::string key;
        std::size_t index = 0;
    };
    /// The path of the value that starts now; in an array it takes the next index.
    std::string NextPath() {
        if (frames_.empty()) return {};
        Frame& f = frames_.back();
        if (f.object) return f.path.empty() ? f.key : f.path + "." + f.key;
        // The second element of "roots" gets the path roots[1], so a repeated "kind" in it is
        // reported as roots[1].kind.
        return fmt::format("{}[{}]", f.path, f.index++);
    }
    bool Value() {
        // The path is dropped, but the call advances the array index: in [5, {}] the object must
        // be [1].
        NextPath();
        return true;
    }
    bool Open(bool object) {
        std::string path = NextPath();
        frames_.push_back({object, std::move(path), {}, {}, 0});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }
    std::vector<Frame> frames_;
};

}  // namespace

std::optional<std::string> JsonDuplicateKey::Find(std::string_view text) {
    DuplicateFinder finder;
    try {
        nlohmann::json::sax_parse(text.begin(), text.end(), &finder);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return finder.duplicate;
}

}  // namespace Engine
