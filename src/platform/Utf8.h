#pragma once
// UTF-8 text as the letters a player sees: every length a player reads is counted in characters,
// never in bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Utf8 {
public:
    /// The code points of `text`; a byte that starts no valid sequence reads as U+FFFD.
    static std::vector<char32_t> Decode(std::string_view text);
    /// The number of characters (code points) in `text`.
    static std::size_t Length(std::string_view text);
    /// `text` cut after `count` characters (never inside one).
    static std::string Prefix(std::string_view text, std::size_t count);
    /// Whether `text` is well-formed UTF-8 (no stray, overlong or surrogate sequences).
    static bool Valid(std::string_view text);
    /// One code point as UTF-8.
    static std::string Encode(char32_t codePoint);

private:
    /// Reads the code point at `pos`, moves `pos` past it; false for a malformed sequence (then
    /// `pos` moves one byte).
    static bool Next(std::string_view text, std::size_t& pos, char32_t& codePoint);
};

}  // namespace Engine
