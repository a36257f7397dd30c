/*
 * Turns a level's JSON into a short text that can stand in an address, and back. Encoding rewrites
 * the JSON compactly, compresses it and spells the bytes in base64url; decoding undoes the last
 * two steps and compares a checksum before handing the text out. Compressor and decompressor share
 * one byte layout, so a change to either needs the same change in the other. Refusals are returned
 * as a sentence in the result.
 */
#include "editor/ShareCode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <vector>

namespace Orvane::Maplewick::Editor {

namespace {

// The packed form: the version byte, the text's length as a varint, the text's checksum (four
// bytes, little end first), then groups of one flag byte and up to eight items: a literal byte
// (flag bit 0) or a match of two bytes (flag bit 1): 12 bits of distance back (1..4096) and 4
// bits of length (3..18).
constexpr std::size_t kWindow = 4096;
// A match costs two bytes, so three is the shortest that saves anything over literals. The four
// length bits hold the length minus this minimum, which makes 15 + 3 = 18 the longest match.
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr int kChainLimit = 64;  // match candidates tried per position: levels are small

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Writes seven bits per byte, lowest first, with the high bit set on all but the last. 300 becomes
// 0xAC 0x02; zero still takes one byte.
void PutVarint(std::string& out, std::size_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

}  // namespace

std::uint32_t ShareCode::Checksum(std::string_view data) {
    // FNV-1a: enough to tell a damaged code from a sound one; nothing here is secret.
    std::uint32_t h = 2166136261u;
    for (const char c : data) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and the
        // sum would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string ShareCode::Compress(std::string_view data) {
    std::string out;
    out.push_back(static_cast<char>(Version));
    PutVarint(out, data.size());
    const std::uint32_t sum = Checksum(data);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((sum >> (8 * i)) & 0xff));

    // Hash chains over three-byte prefixes find earlier matches quickly.
    std::vector<int> head(1 << 12, -1);
    std::vector<int> prev(data.size(), -1);
    // Folds three bytes into a 12-bit bucket. It reads up to i + 2, so callers first make sure
    // that three bytes remain. Different prefixes may share a bucket, which is harmless because
    // candidates are compared byte by byte.
    auto hashAt = [&](std::size_t i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(data[k])); };
        return ((b(i) << 8) ^ (b(i + 1) << 4) ^ b(i + 2)) & 0xfff;
    };
    // Puts the position at the front of its bucket's chain, with prev leading on to the older
    // ones. The last two positions have no full prefix and are left out.
    auto insert = [&](std::size_t i) {
        if (i + kMinMatch > data.size()) return;
        const unsigned h = hashAt(i);
        prev[i] = head[h];
        head[h] = static_cast<int>(i);
    };

    std::size_t flagAt = 0;
    // Starting as a full group makes the first item open a flag byte, while empty input writes
    // none.
    int items = 8;
    std::size_t i = 0;
    while (i < data.size()) {
        if (items == 8) {
            // Kept as an index, not a pointer, because the output may reallocate before the
            // group's later flag bits are set.
            flagAt = out.size();
            out.push_back(0);
            items = 0;
        }
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        if (i + kMinMatch <= data.size()) {
            int candidate = head[hashAt(i)];
            for (int tries = 0; candidate >= 0 && tries < kChainLimit; ++tries, candidate = prev[candidate]) {
                const std::size_t distance = i - static_cast<std::size_t>(candidate);
                // Chains run from newest to oldest, so once one candidate is too far back, the
                // rest are too.
                if (distance > kWindow) break;
                std::size_t length = 0;
                // The match may run past i into the bytes it is itself describing. In "aaaa", one
                // literal is followed by a match of distance 1 and length 3.
                while (length < kMaxMatch && i + length < data.size() && data[candidate + length] == data[i + length])
                    ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == kMaxMatch) break;
                }
            }
        }
        if (bestLength >= kMinMatch) {
            out[flagAt] = static_cast<char>(out[flagAt] | (1 << items));
            // Both numbers are stored less their minimum. Distance 300 and length 5 give d = 299
            // (0x12B) and l = 2, written as 0x12 0xB2.
            const std::size_t d = bestDistance - 1;
            const std::size_t l = bestLength - kMinMatch;
            out.push_back(static_cast<char>(d >> 4));
            out.push_back(static_cast<char>(((d & 0xf) << 4) | l));
            // Positions inside the match are entered as well, so later matches can start in the
            // middle of it.
            for (std::size_t k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            out.push_back(data[i]);
            insert(i);
            ++i;
        }
        ++items;
    }
    return out;
}

// Reads the packed form front to back with one cursor, refusing at the first thing that does not
// fit.
ShareCodeResult ShareCode::Decompress(std::string_view packed) {
    auto refuse = [](std::string why) { return ShareCodeResult{std::nullopt, std::move(why)}; };
    std::size_t at = 0;
    // Does no bounds check of its own: each use must come after a test that enough bytes remain.
    auto byte = [&]() { return static_cast<unsigned char>(packed[at++]); };
    if (packed.empty()) return refuse("the share code is empty");
    const unsigned version = byte();
    if (version != Version)
        return refuse(fmt::format("the share code is of an unknown kind ({}; this game reads {})", version, Version));
    std::size_t size = 0;
    for (int shift = 0;; shift += 7) {
        if (at >= packed.size()) return refuse("the share code is cut short (it ends inside its header)");
        // Allows five length bytes at most (shifts 0 to 28), which keeps the shift below in range
        // however long the run of continuation bits.
        if (shift > 28) return refuse("the share code is damaged (its length is unreadable)");
        const unsigned b = byte();
        size |= static_cast<std::size_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    // Must come before the reserve below, since the size is only what the code claims.
    if (size > MaxLevelBytes)
        return refuse(fmt::format("the shared level is too large ({} bytes; at most {})", size, MaxLevelBytes));
    if (packed.size() - at < 4) return refuse("the share code is cut short (it ends inside its header)");
    std::uint32_t sum = 0;
    for (int i = 0; i < 4; ++i) sum |= static_cast<std::uint32_t>(byte()) << (8 * i);

    std::string text;
    text.reserve(size);
    while (text.size() < size) {
        if (at >= packed.size()) return refuse("the share code is cut short (the level ends early)");
        const unsigned flags = byte();
        // The last group may hold fewer than eight items, so the loop also ends once the claimed
        // size is reached.
        for (int item = 0; item < 8 && text.size() < size; ++item) {
            if (at >= packed.size()) return refuse("the share code is cut short (the level ends early)");
            if (!(flags & (1u << item))) {
                text.push_back(packed[at++]);
                continue;
            }
            if (packed.size() - at < 2) return refuse("the share code is cut short (the level ends early)");
            const unsigned hi = byte();
            const unsigned lo = byte();
            const std::size_t distance = ((hi << 4) | (lo >> 4)) + 1;
            const std::size_t length = (lo & 0xf) + kMinMatch;
            // The distance is at least 1, so passing this test means the copy starts at a byte
            // already written.
            if (distance > text.size())
                return refuse("the share code is damaged (a reference points before the start)");
            if (text.size() + length > size)
                return refuse("the share code is damaged (the level runs past its length)");
            const std::size_t from = text.size() - distance;
            // Copied one byte at a time because source and output may overlap: with "a" written,
            // distance 1 and length 3 give "aaaa". A block copy would read bytes not there yet.
            for (std::size_t k = 0; k < length; ++k) text.push_back(text[from + k]);
        }
    }
    if (at != packed.size()) return refuse("the share code is damaged (it goes on past the level's end)");
    if (Checksum(text) != sum) return refuse("the share code is damaged (its checksum does not match)");
    return {std::move(text), {}};
}

std::string ShareCode::Base64UrlEncode(std::string_view bytes) {
    std::string out;
    // Four characters per three bytes, rounded up: 1 byte needs 2, 2 need 3 and 3 need 4.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    // One leftover byte is spelled with two characters and two leftover bytes with three; the
    // unused low bits are zero.
    if (rest == 1) {
        const std::uint32_t v = at(i) << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
    } else if (rest == 2) {
        const std::uint32_t v = (at(i) << 16) | (at(i + 1) << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
    }
    return out;  // no padding: '=' would need escaping in an address
}

std::optional<std::string> ShareCode::Base64UrlDecode(std::string_view text) {
    std::array<int, 256> value{};
    value.fill(-1);
    for (int k = 0; k < 64; ++k) value[static_cast<unsigned char>(kAlphabet[k])] = k;
    // A character carries six bits, so a single one after the full groups of four cannot complete
    // a byte.
    if (text.size() % 4 == 1) return std::nullopt;  // no byte ends there
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    for (const char c : text) {
        const int v = value[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        // Old bits drop off the top of the unsigned accumulator without harm, since only the
        // lowest 12 at most are still waiting to be written.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xff));
        }
    }
    return out;
}

ShareCodeResult ShareCode::Encode(std::string_view levelJson) {
    // The last argument turns exceptions off: bad text yields a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(levelJson, nullptr, false);
    if (document.is_discarded()) return {std::nullopt, "the level is not JSON, so it cannot be shared"};
    // The compact form: the file's indentation would only lengthen the link.
    const std::string compact = document.dump();
    // The same limit Decompress applies, so a level that its reader would refuse for size gets no
    // code.
    if (compact.size() > MaxLevelBytes)
        return {std::nullopt,
                fmt::format("the level is too large to share ({} bytes; at most {})", compact.size(), MaxLevelBytes)};
    std::string code = Base64UrlEncode(Compress(compact));
    if (code.size() > MaxCodeLength)
        return {std::nullopt, fmt::format("the level is too large to share: its link would need {} characters and "
                                          "browsers keep at most {} (remove some elements or shorten its texts)",
                                          code.size(), MaxCodeLength)};
    return {std::move(code), {}};
}

ShareCodeResult ShareCode::Decode(std::string_view code) {
    if (code.empty()) return {std::nullopt, "the share code is empty"};
    // Judged before anything is decoded: a longer code was never made by the game.
    if (code.size() > MaxCodeLength)
        return {std::nullopt,
                fmt::format("the share code is too long ({} characters; at most {})", code.size(), MaxCodeLength)};
    // Only the alphabet and the length are judged in this step; damage that still spells valid
    // characters is left for Decompress to find.
    const auto bytes = Base64UrlDecode(code);
    if (!bytes)
        return {std::nullopt,
                "the share code is damaged (it holds characters other than letters, digits, - and _, "
                "or is cut short)"};
    return Decompress(*bytes);
}

}  // namespace Orvane::Maplewick::Editor
