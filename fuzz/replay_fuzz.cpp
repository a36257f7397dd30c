// libFuzzer target for the replay reader: any bytes must give a replay or a message, without
// crashes, leaks or undefined behaviour, and a replay that was read must write and read back the
// same. Built by scripts/fuzz-replays, outside the test build.

#include "replay/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using Orvane::Maplewick::Replay::ReplayFile;

namespace {
void Check(std::string_view bytes) {
    const auto read = ReplayFile::Decode(bytes, "fuzz.replay");
    if (read.replay.has_value() == !read.error.empty()) std::abort();  // one or the other
    if (!read.replay) return;
    const auto again = ReplayFile::Decode(read.replay->Encode(), "again.replay");
    if (!again.replay || !(*again.replay == *read.replay)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    // Most changed bytes are caught by the checksum alone; with the checksum made right again
    // the fuzzer reaches every field behind it.
    if (size >= 8) {
        std::string fixed(bytes);
        const std::uint32_t crc = ReplayFile::Checksum(std::string_view(fixed).substr(0, size - 4));
        for (int i = 0; i < 4; ++i) fixed[size - 4 + i] = static_cast<char>(crc >> (8 * i));
        Check(fixed);
    }
    return 0;
}
