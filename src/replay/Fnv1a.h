#pragma once
// A 64-bit FNV-1a hash: small, fast and the same on every platform, for level files and the
// state of a level in play.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Orvane::Maplewick::Replay {

class Fnv1a {
public:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;

    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            _hash ^= p[i];
            _hash *= kPrime;
        }
    }
    void Add(std::string_view text) {
        AddBytes(text.data(), text.size());
        AddInt(static_cast<std::int64_t>(text.size()));  // "ab"+"c" and "a"+"bc" differ
    }
    /// Integers go in as eight little-endian bytes whatever their type.
    void AddInt(std::int64_t value) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
        AddBytes(bytes, sizeof bytes);
    }
    /// A float by its bits: two platforms agree only when they computed the very same value.
    void AddFloat(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        AddInt(bits);
    }
    std::uint64_t Value() const { return _hash; }

    static std::uint64_t Of(std::string_view bytes) {
        Fnv1a h;
        h.AddBytes(bytes.data(), bytes.size());
        return h.Value();
    }

private:
    std::uint64_t _hash = kOffset;
};

}  // namespace Orvane::Maplewick::Replay
