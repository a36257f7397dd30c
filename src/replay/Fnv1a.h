#pragma once
// A 64-bit FNV-1a hash: small and the same on every platform. Bytes (a level file) go in one at
// a time; numbers (the state of a level in play) a word at a time.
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
    /// An integer goes in as one 64-bit word (the state of a level is hashed every frame: a
    /// step per word instead of per byte), folded so that its high bits reach the low ones.
    void AddInt(std::int64_t value) {
        _hash = (_hash ^ static_cast<std::uint64_t>(value)) * kPrime;
        _hash ^= _hash >> 29;
    }
    /// A float by its bits: two platforms agree only when they computed the very same value.
    void AddFloat(float value) { AddInt(Bits(value)); }
    /// Two floats in one word.
    void AddFloats(float a, float b) { AddInt(static_cast<std::int64_t>((std::uint64_t{Bits(a)} << 32) | Bits(b))); }
    std::uint64_t Value() const { return _hash; }

    static std::uint64_t Of(std::string_view bytes) {
        Fnv1a h;
        h.AddBytes(bytes.data(), bytes.size());
        return h.Value();
    }

private:
    static std::uint32_t Bits(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    std::uint64_t _hash = kOffset;
};

}  // namespace Orvane::Maplewick::Replay
