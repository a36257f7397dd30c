#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Case {
    const char* text;
    std::size_t length;
    bool valid;
};

TEST(Utf8Test, LengthCountsCharactersNotBytes) {
    const Case cases[] = {
        {"", 0, true},
        {"Level", 5, true},
        {"Größe", 5, true},    // two-byte letters
        {"Уровень", 7, true},  // Cyrillic, 14 bytes
        {"Não é", 5, true},
        {"\xF0\x9F\x92\xA7", 1, true},  // a four-byte letter
        {"a\xFF"
         "b",
         3, false},                  // a stray byte counts as one replacement letter
        {"\xC3", 1, false},          // cut short
        {"\xC0\xAF", 2, false},      // overlong: each byte is a replacement
        {"\xED\xA0\x80", 3, false},  // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Length(c.text), c.length) << c.text;
        EXPECT_EQ(Utf8::Valid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8Test, PrefixNeverCutsALetterAndEncodeRoundTrips) {
    EXPECT_EQ(Utf8::Prefix("Уровень", 3), "Уро");
    EXPECT_EQ(Utf8::Prefix("ab", 5), "ab");
    for (char32_t cp : {U'A', U'ß', U'Ж', U'€', U'\U0001D44E'}) {
        const auto decoded = Utf8::Decode(Utf8::Encode(cp));
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0], cp);
    }
}

}  // namespace
}  // namespace Engine
