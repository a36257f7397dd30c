#include "platform/JsonDuplicateKey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_set>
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

/// Walks the document as a stream of events. Each open object or array keeps only its own
/// name in its parent and the keys it has seen, so memory stays linear in the text however
/// deep it nests; the full path is put together only for the duplicate that is reported.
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
        f.key = k;
        if (!f.keys.insert(k).second) {
            duplicate = PathOf(frames_.size());
            return false;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool object;
        std::string name;  // this container's step from its parent: ".key" or "[3]"
        std::unordered_set<std::string> keys;
        std::string key;  // the key whose value comes next (objects)
        std::size_t index = 0;
    };
    /// The step to the value that starts now; in an array it takes the next index.
    std::string NextStep() {
        if (frames_.empty()) return {};
        Frame& f = frames_.back();
        if (f.object) return "." + f.key;
        return fmt::format("[{}]", f.index++);
    }
    /// "roots[1].kind": the steps of the first `count` frames and the current key of the last.
    std::string PathOf(std::size_t count) const {
        std::string path;
        for (std::size_t i = 1; i < count; ++i) path += frames_[i].name;
        path += "." + Printable(frames_[count - 1].key);
        if (path.front() == '.') path.erase(0, 1);  // a key of the document itself
        return path;
    }
    bool Value() {
        NextStep();
        return true;
    }
    bool Open(bool object) {
        std::string name = NextStep();
        frames_.push_back({object, Printable(name), {}, {}, 0});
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
