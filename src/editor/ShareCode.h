#pragma once

// A level carried in a link: its JSON made compact, compressed with a small LZ77 scheme (no
// library needed on the desktop or in the browser) and written in base64url, so that it can
// stand in an address as "#level=<code>". A code is outside input: decoding bounds every size
// before it allocates and checks a checksum, and the level it yields still goes through the
// loader and the checker (SharedLevel).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Maplewick::Editor {

struct ShareCodeResult {
    std::optional<std::string> value;  // the code (Encode) or the level's JSON text (Decode)
    std::string error;                 // why there is none, in a sentence for the player
    bool Ok() const { return value.has_value(); }
};

class ShareCode {
public:
    // Every browser keeps an address of about 2,000 characters; the page's own part of it
    // ("https://host/path/#level=") must fit beside the code.
    static constexpr std::size_t MaxCodeLength = 1800;
    // A decoded level may not claim more than this (shipped levels are under 5 KB).
    static constexpr std::size_t MaxLevelBytes = 64 * 1024;
    static constexpr std::uint8_t Version = 1;

    // `levelJson` is a level file's text; it must be JSON. Refused when the code would not fit.
    static ShareCodeResult Encode(std::string_view levelJson);
    // The level's JSON text, or why the code is refused (truncated, corrupted, oversized, ...).
    static ShareCodeResult Decode(std::string_view code);

    // The compression alone, exposed for the tests of its edge cases.
    static std::string Compress(std::string_view data);
    static ShareCodeResult Decompress(std::string_view packed);
    static std::string Base64UrlEncode(std::string_view bytes);
    static std::optional<std::string> Base64UrlDecode(std::string_view text);
    static std::uint32_t Checksum(std::string_view data);
};

}  // namespace Orvane::Maplewick::Editor
