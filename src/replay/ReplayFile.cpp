/*
 * Turns a recorded level into a compact byte string and back, and keeps it on disk. Encode writes
 * the header, frames, checkpoints and result through Writer in a fixed order and ends with a
 * CRC-32 over everything before it; Decode reads the same order through Reader, so the two have to
 * change together. A frame is stored as its difference from what Aged predicts from the frame
 * before, and both sides carry that previous sample along in step. Reader throws on bad input, and
 * Decode turns this into a message in the returned Read. Save and Load wrap the pair with file
 * access.
 */
#include "replay/ReplayFile.h"

#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "replay/Fnv1a.h"

namespace Orvane::Maplewick::Replay {

namespace {

// An array without a closing zero, so sizeof is 4 and Decode compares exactly the bytes that
// Encode wrote.
constexpr char kMagic[4] = {'M', 'W', 'R', 'P'};
// Step record: a byte with the high bit set is a run of 1 to 128 frames in which nothing new
// happened; otherwise its bits say what follows.
constexpr std::uint8_t kRunBit = 0x80;
// The three button bits are complete in themselves; each later bit announces data that follows in
// the order mouse, touches, commands, screen. Together with kRunBit they use up the whole byte, so
// a further flag needs another layout.
constexpr std::uint8_t kDown = 0x01, kHeld = 0x02, kUp = 0x04, kMouseMoved = 0x08, kTouches = 0x10, kCommands = 0x20,
                       kScreen = 0x40;
// Positions are kept on the input's 1/16 pixel grid, as whole grid steps.
constexpr std::int64_t kMaxGrid = static_cast<std::int64_t>(1048576.0f * Engine::InputState::kPositionSteps);

// The common reflected CRC-32, as in zip and PNG: the text 123456789 gives 0xCBF43926. The table
// holds the result of eight bit steps for each byte value and is built once, on the first call.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

/// What the frame after `previous` holds when no event arrives: ended touches gone, the others
/// still, no press or release (as InputState's new frame does).
Engine::InputSample Aged(const Engine::InputSample& previous) {
    // The mouse position and the held button carry over unchanged. Applying Aged to its own result
    // changes nothing, which is why a single run byte can stand for many frames.
    Engine::InputSample s = previous;
    // A press or release lasts one frame, so neither is predicted for the next.
    s.down = s.up = false;
    std::erase_if(s.touches, [](const Engine::Touch& t) {
        return t.phase == Engine::TouchPhase::Ended || t.phase == Engine::TouchPhase::Canceled;
    });
    for (Engine::Touch& t : s.touches) {
        t.phase = Engine::TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    return s;
}

// Rounds to the nearest grid step: with 16 steps to a pixel, 10.03 becomes 160, which FromGrid
// turns back into 10.0. Off-grid values therefore come back slightly changed.
std::int64_t ToGrid(float v) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * Engine::InputState::kPositionSteps));
}
float FromGrid(std::int64_t q) {
    return static_cast<float>(static_cast<double>(q) / Engine::InputState::kPositionSteps);
}

class Writer {
public:
    void Byte(std::uint8_t b) { _out.push_back(static_cast<char>(b)); }
    // Lowest byte first, whatever the machine's own byte order: 0x0102 in two bytes is written as
    // 02 01.
    void Fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02, and values below 128 take one byte.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    // Zigzag: the sign moves to the lowest bit so that small negative numbers stay short as well.
    // 0, -1, 1, -2 become 0, 1, 2, 3; without it -1 would take ten bytes.
    void Signed(std::int64_t v) { Varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
    void Text(const std::string& s) {
        Varint(s.size());
        _out += s;
    }
    // The bits are stored rather than a decimal text, so the very same value comes back.
    void Double(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Fixed(bits, 8);
    }
    // Both values are rounded before subtracting. The difference is then a whole number of steps,
    // and rounding errors do not add up over a long chain of frames.
    void Grid(float value, float previous) { Signed(ToGrid(value) - ToGrid(previous)); }
    std::string& Bytes() { return _out; }

private:
    std::string _out;
};

/// Reads what Writer wrote; every fault throws a message naming where it happened.
class Reader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the Reader.
    explicit Reader(std::string_view bytes) : _in(bytes) {}

    std::string_view field = "header";  // named in messages

    std::uint8_t Byte() {
        // The other reads fetch their bytes here, apart from the body of a text, so this one check
        // covers a file that ends inside a number.
        if (_pos >= _in.size())
            throw std::runtime_error(fmt::format("the file ends early (at byte {}, in the {})", _pos, field));
        return static_cast<std::uint8_t>(_in[_pos++]);
    }
    std::uint64_t Fixed(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return v;
    }
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        // At most ten bytes are taken; a tenth that still asks for more throws instead of shifting
        // past 64 bits.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        throw std::runtime_error(
            fmt::format("a number in the {} is longer than any it can hold (byte {})", field, _pos));
    }
    double Double() {
        const std::uint64_t bits = Fixed(8);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::int64_t Signed() {
        const std::uint64_t z = Varint();
        // Undoes the zigzag: 3 splits into 1 and a set sign bit, and 1 ^ -1 is -2.
        return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
    }
    /// A count or size within [min, max].
    std::uint64_t Number(std::string_view what, std::uint64_t min, std::uint64_t max) {
        const std::uint64_t v = Varint();
        if (v < min || v > max) throw std::runtime_error(fmt::format("{} is {}, expected {} to {}", what, v, min, max));
        return v;
    }
    std::string Text(std::string_view what) {
        const std::uint64_t n = Number(what, 0, ReplayFile::kMaxText);
        // The length is compared with what is left, not added to the position. substr alone would
        // quietly return a shorter text, and the position would then run past the end.
        if (n > _in.size() - _pos)
            throw std::runtime_error(fmt::format("the file ends early (at byte {}, in {})", _in.size(), what));
        std::string s(_in.substr(_pos, n));
        _pos += n;
        return s;
    }
    /// A position on the grid, given as a change from `previous`.
    float Grid(float previous, std::string_view what) {
        // The change is bounded before it is added, so base + d cannot overflow even for an
        // extreme number in the file. The sum is checked as well, because many allowed changes
        // could otherwise walk the position out of range.
        const std::int64_t d = Signed();
        const std::int64_t base = ToGrid(previous);
        if (d < -2 * kMaxGrid || d > 2 * kMaxGrid || base + d < -kMaxGrid || base + d > kMaxGrid)
            throw std::runtime_error(fmt::format("{} lies outside any screen", what));
        return FromGrid(base + d);
    }
    std::size_t Position() const { return _pos; }
    bool AtEnd() const { return _pos == _in.size(); }

private:
    std::string_view _in;
    std::size_t _pos = 0;
};

// The previous sample passed in is the aged one, not the raw frame before; ReadStep must be given
// the same, or the differences are added to the wrong base.
void WriteStep(Writer& w, const ReplayStep& step, const Engine::InputSample& previous) {
    const Engine::InputSample& s = step.input;
    std::uint8_t flags = 0;
    if (s.down) flags |= kDown;
    if (s.held) flags |= kHeld;
    if (s.up) flags |= kUp;
    // Compared on the grid, so a movement too small to change the rounded position writes no mouse
    // data.
    const bool moved = ToGrid(s.mouse.x) != ToGrid(previous.mouse.x) || ToGrid(s.mouse.y) != ToGrid(previous.mouse.y);
    if (moved) flags |= kMouseMoved;
    // One changed touch writes the whole list again, including the touches that stayed as
    // predicted.
    if (s.touches != previous.touches) flags |= kTouches;
    if (!step.commands.empty()) flags |= kCommands;
    if (step.screenWidth > 0) flags |= kScreen;
    w.Byte(flags);
    if (moved) {
        w.Grid(s.mouse.x, previous.mouse.x);
        w.Grid(s.mouse.y, previous.mouse.y);
    }
    if (flags & kTouches) {
        w.Varint(s.touches.size());
        for (const Engine::Touch& t : s.touches) {
            w.Varint(static_cast<std::uint64_t>(t.fingerId));
            w.Byte(static_cast<std::uint8_t>(t.phase));
            // A finger that was not down before counts from 0,0, so its first position is written
            // in full. ReadStep looks up the same starting point.
            Engine::Vec2 from{0, 0};
            for (const Engine::Touch& p : previous.touches)
                if (p.fingerId == t.fingerId) from = p.position;
            w.Grid(t.position.x, from.x);
            w.Grid(t.position.y, from.y);
            // A movement is already a difference, so it is written against zero.
            w.Grid(t.deltaPosition.x, 0);
            w.Grid(t.deltaPosition.y, 0);
        }
    }
    if (flags & kCommands) {
        w.Varint(step.commands.size());
        for (ReplayCommand c : step.commands) w.Byte(static_cast<std::uint8_t>(c));
    }
    if (flags & kScreen) {
        w.Varint(static_cast<std::uint64_t>(step.screenWidth));
        w.Varint(static_cast<std::uint64_t>(step.screenHeight));
    }
}

// The head byte has been read by the caller, which needs it to tell a run from a record. The rest
// is read in the order WriteStep wrote it.
ReplayStep ReadStep(Reader& r, std::uint8_t flags, const Engine::InputSample& previous) {
    ReplayStep step;
    Engine::InputSample& s = step.input;
    // Starting from the prediction leaves whatever has no flag as it was: without kTouches, for
    // example, the aged touches stay. The buttons are the exception and are taken from the flags
    // each time.
    s = previous;
    s.down = flags & kDown;
    s.held = flags & kHeld;
    s.up = flags & kUp;
    // A press holds the button and a release lets it go; a record saying otherwise was not made
    // by a pointer.
    if ((s.down && !s.held) || (s.up && s.held) || (s.down && s.up))
        throw std::runtime_error("a frame's button is pressed and released at once");
    if (flags & kMouseMoved) {
        s.mouse.x = r.Grid(previous.mouse.x, "the mouse");
        s.mouse.y = r.Grid(previous.mouse.y, "the mouse");
    }
    if (flags & kTouches) {
        const auto count = r.Number("the number of touches in a frame", 0, ReplayFile::kMaxTouches);
        s.touches.clear();
        // Positions are looked up by finger number, so a repeated number would make the next
        // frame's starting point ambiguous.
        std::set<int> fingers;
        for (std::uint64_t i = 0; i < count; ++i) {
            Engine::Touch t;
            t.fingerId = static_cast<int>(r.Number("a finger's number", 0, 1000));
            if (!fingers.insert(t.fingerId).second) throw std::runtime_error("a frame lists one finger twice");
            const std::uint8_t phase = r.Byte();
            // Checked before the cast, so that no value outside the enumeration gets into a touch.
            if (phase > static_cast<std::uint8_t>(Engine::TouchPhase::Canceled))
                throw std::runtime_error(fmt::format("a touch's phase is {}, expected 0 to 4", phase));
            t.phase = static_cast<Engine::TouchPhase>(phase);
            Engine::Vec2 from{0, 0};
            for (const Engine::Touch& p : previous.touches)
                if (p.fingerId == t.fingerId) from = p.position;
            t.position.x = r.Grid(from.x, "a touch");
            t.position.y = r.Grid(from.y, "a touch");
            t.deltaPosition.x = r.Grid(0, "a touch's movement");
            t.deltaPosition.y = r.Grid(0, "a touch's movement");
            s.touches.push_back(t);
        }
    }
    if (flags & kCommands) {
        // At least one, since WriteStep sets the flag just for a list that is not empty.
        const auto count = r.Number("the number of commands in a frame", 1, ReplayFile::kMaxCommands);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint8_t c = r.Byte();
            if (c < static_cast<std::uint8_t>(ReplayCommand::OpenPause) ||
                c > static_cast<std::uint8_t>(ReplayCommand::Restart))
                throw std::runtime_error(fmt::format("a command is {}, expected 1 to 3", c));
            step.commands.push_back(static_cast<ReplayCommand>(c));
        }
    }
    if (flags & kScreen) {
        // Zero is refused because a width of 0 in a step means that the screen did not change.
        step.screenWidth = static_cast<int>(r.Number("a new screen width", 1, ReplayFile::kMaxScreen));
        step.screenHeight = static_cast<int>(r.Number("a new screen height", 1, ReplayFile::kMaxScreen));
    }
    return step;
}

}  // namespace

// Nothing in the bytes names a field, so its place and width here are what Decode relies on; a
// field added here has to be read at the same point there.
std::string ReplayFile::Encode() const {
    Writer w;
    for (char c : kMagic) w.Byte(static_cast<std::uint8_t>(c));
    w.Varint(kFormatVersion);
    w.Text(gameVersion);
    w.Text(sceneName);
    w.Text(levelFile);
    w.Fixed(levelHash, 8);
    w.Varint(static_cast<std::uint64_t>(levelNumber));
    // Two flags share a byte: bit 0 for mapReplay, bit 1 for allPlayed, hence Decode's upper limit
    // of 3.
    w.Byte(static_cast<std::uint8_t>((mapReplay ? 1 : 0) | (allPlayed ? 2 : 0)));
    w.Fixed(seed, 8);
    w.Double(clock.time);
    w.Double(clock.unscaledTime);
    w.Signed(clock.frame);
    w.Double(clock.fixedDebt);
    w.Double(clock.timeScale);
    w.Varint(static_cast<std::uint64_t>(screenWidth));
    w.Varint(static_cast<std::uint64_t>(screenHeight));
    w.Varint(kStepsPerSecond);
    w.Varint(preferences.size());
    for (const auto& [key, value] : preferences) {
        w.Text(key);
        w.Signed(value);
    }
    w.Varint(steps.size());
    // Both sides begin with a default sample, so the first frame is stored as a difference from
    // that.
    Engine::InputSample previous;
    std::size_t run = 0;
    // Writes the waiting run in pieces of up to 128 frames, each stored as its length less one:
    // 300 frames become FF FF AB, for 128, 128 and 44.
    auto flush = [&] {
        for (; run > 0;) {
            const std::size_t n = std::min<std::size_t>(run, 128);
            w.Byte(static_cast<std::uint8_t>(kRunBit | (n - 1)));
            run -= n;
        }
    };
    for (const ReplayStep& step : steps) {
        const Engine::InputSample aged = Aged(previous);
        // A frame joins the run when it is just what Aged predicts and brings no command and no
        // new screen size.
        if (step.commands.empty() && step.screenWidth == 0 && step.input == aged) {
            ++run;
        } else {
            // The quiet frames came first, so they must be written before this record or the order
            // of frames would change.
            flush();
            WriteStep(w, step, aged);
        }
        previous = step.input;
    }
    // A recording may end in quiet frames, and these are still waiting here.
    flush();
    w.Varint(checkpoints.size());
    std::uint32_t lastStep = 0;
    for (const ReplayCheckpoint& c : checkpoints) {
        // Distances instead of frame numbers keep these short: checkpoints at 0, 60 and 120 are
        // written as 0, 60, 60. The list has to be in rising order, which Decode insists on.
        w.Varint(c.step - lastStep);
        w.Fixed(c.hash, 8);
        lastStep = c.step;
    }
    w.Byte(static_cast<std::uint8_t>(outcome));
    w.Signed(coins);
    std::uint32_t secondsBits;
    std::memcpy(&secondsBits, &seconds, sizeof secondsBits);
    w.Fixed(secondsBits, 4);
    w.Text(resultLine);
    w.Fixed(finalHash, 8);
    // The sum is computed before its own four bytes are appended, so it covers everything from the
    // magic to the final hash.
    w.Fixed(Crc32(w.Bytes()), 4);
    // Bytes returns a reference, so without the move the whole string would be copied.
    return std::move(w.Bytes());
}

ReplayFile::Read ReplayFile::Decode(std::string_view bytes, const std::string& label) {
    // Every refusal goes through here: no replay, and the reason with the label in front.
    auto fail = [&](const std::string& why) { return Read{std::nullopt, fmt::format("{}: {}", label, why)}; };
    if (bytes.size() < sizeof kMagic || bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic))
        return fail("not a Maplewick replay (it does not begin with \"MWRP\")");
    try {
        Reader r(bytes.substr(sizeof kMagic));
        const std::uint64_t format = r.Varint();
        // Tested before the checksum, so a file in another format is reported as such rather than
        // as damaged.
        if (format != kFormatVersion)
            return fail(fmt::format("written in replay format {}; this build reads format {}", format, kFormatVersion));
        // The length test comes first because the subtractions below would wrap around for fewer
        // than four bytes.
        if (bytes.size() < sizeof kMagic + 4 ||
            Crc32(bytes.substr(0, bytes.size() - 4)) != Reader(bytes.substr(bytes.size() - 4)).Fixed(4))
            return fail("damaged: its checksum does not match its content (cut short or changed)");
        ReplayFile f;
        f.gameVersion = r.Text("the game version");
        f.sceneName = r.Text("the scene name");
        f.levelFile = r.Text("the level file's name");
        r.field = "level hash";
        f.levelHash = r.Fixed(8);
        f.levelNumber = static_cast<int>(r.Number("the level number", 1, 9999));
        const std::uint8_t flags = r.Byte();
        if (flags > 3) return fail(fmt::format("the level flags are {}, expected 0 to 3", flags));
        f.mapReplay = flags & 1;
        f.allPlayed = flags & 2;
        r.field = "seed";
        f.seed = r.Fixed(8);
        r.field = "clock";
        f.clock.time = r.Double();
        f.clock.unscaledTime = r.Double();
        f.clock.frame = r.Signed();
        f.clock.fixedDebt = r.Double();
        const double scale = r.Double();
        // A level of ten hours starts no later than a year into the game's run.
        constexpr double kYear = 366.0 * 86400.0;
        // Written as negated ranges on purpose: a NaN fails every comparison, so it is refused
        // here, while a plain test for too small or too large would let it through.
        if (!(f.clock.time >= 0 && f.clock.time < kYear) ||
            !(f.clock.unscaledTime >= 0 && f.clock.unscaledTime < kYear) || f.clock.frame < 0 ||
            f.clock.frame > static_cast<std::int64_t>(kYear * 1000) ||
            !(f.clock.fixedDebt >= 0 && f.clock.fixedDebt < 1) || !(scale >= 0 && scale <= 100))
            return fail("the clock it starts from is not one a game can have");
        f.clock.timeScale = static_cast<float>(scale);
        f.screenWidth = static_cast<int>(r.Number("the screen width", 1, kMaxScreen));
        f.screenHeight = static_cast<int>(r.Number("the screen height", 1, kMaxScreen));
        // With equal limits a single value passes: a recording made at another frame rate is
        // refused instead of being played at the wrong speed.
        r.Number("the frames per second", kStepsPerSecond, kStepsPerSecond);
        const auto prefs = r.Number("the number of stored values", 0, kMaxPreferences);
        for (std::uint64_t i = 0; i < prefs; ++i) {
            std::string key = r.Text("a stored value's name");
            const std::int64_t value = r.Signed();
            // Checked at 64 bits, before the cast to int could change the value.
            if (value < INT32_MIN || value > INT32_MAX)
                return fail(fmt::format("the stored value \"{}\" is {}, beyond a whole number's range", key, value));
            f.preferences.emplace_back(std::move(key), static_cast<int>(value));
        }
        const auto stepCount = r.Number("the number of frames", 0, kMaxSteps);
        r.field = "frames";
        Engine::InputSample previous;
        // Each round adds at least one frame or throws or returns, so the loop ends even on odd
        // input.
        while (f.steps.size() < stepCount) {
            const std::uint8_t head = r.Byte();
            const Engine::InputSample aged = Aged(previous);
            if (head & kRunBit) {
                const std::size_t n = (head & 0x7F) + 1u;
                // Refused before inserting, so a run cannot push the list past the announced
                // count, which kMaxSteps limits.
                if (f.steps.size() + n > stepCount)
                    return fail(fmt::format("the frames run past the {} the file announces", stepCount));
                f.steps.insert(f.steps.end(), n, ReplayStep{aged, {}, 0, 0});
            } else {
                f.steps.push_back(ReadStep(r, head, aged));
            }
            // Taken from the decoded frame, the counterpart of what Encode carries forward; after
            // a run this is the aged sample itself.
            previous = f.steps.back().input;
        }
        const auto checkpoints = r.Number("the number of checkpoints", 0, stepCount);
        std::uint64_t step = 0;
        for (std::uint64_t i = 0; i < checkpoints; ++i) {
            // The first checkpoint may lie on frame 0, while later ones must advance by at least
            // 1, which rules out duplicates. The upper limit also keeps the sum from overflowing.
            step += r.Number("a checkpoint's frame", i == 0 ? 0 : 1, stepCount);
            if (step >= stepCount)
                return fail(fmt::format("a checkpoint at frame {} lies past the last frame ({})", step, stepCount));
            r.field = "checkpoints";
            f.checkpoints.push_back({static_cast<std::uint32_t>(step), r.Fixed(8)});
        }
        r.field = "result";
        const std::uint8_t outcome = r.Byte();
        if (outcome > static_cast<std::uint8_t>(ReplayOutcome::Lost))
            return fail(fmt::format("the outcome is {}, expected 0 to 2", outcome));
        f.outcome = static_cast<ReplayOutcome>(outcome);
        const std::int64_t coins = r.Signed();
        if (coins < 0 || coins > 999999)
            return fail(fmt::format("the coins earned are {}, expected 0 to 999999", coins));
        f.coins = static_cast<int>(coins);
        const auto bits = static_cast<std::uint32_t>(r.Fixed(4));
        std::memcpy(&f.seconds, &bits, sizeof bits);
        // The bits come straight from the file and may form a NaN or an infinity, so the value is
        // tested for being finite as well as for its range.
        if (!std::isfinite(f.seconds) || f.seconds < 0 || f.seconds > 36000.0f)
            return fail("the level's time is not a number of seconds from 0 to 36000");
        f.resultLine = r.Text("the result line");
        r.field = "final hash";
        f.finalHash = r.Fixed(8);
        r.field = "checksum";
        // The sum was verified at the start; here its four bytes are just stepped over, so that
        // AtEnd can tell whether anything unexpected lies between the result and the checksum.
        r.Fixed(4);
        if (!r.AtEnd())
            return fail(fmt::format("{} bytes follow the end of the replay", bytes.size() - 4 - r.Position()));
        return {std::move(f), {}};
    } catch (const std::exception& e) {
        // Reader's messages arrive here and get the label, so a caller sees them in the same form
        // as the direct refusals.
        return fail(e.what());
    }
}

ReplayFile::Read ReplayFile::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {std::nullopt, fmt::format("{}: no such replay file", path)};
    // A file far beyond any recording is refused before it is read into memory.
    if (std::filesystem::file_size(path, ec) > 64u * 1024u * 1024u)
        return {std::nullopt, fmt::format("{}: larger than any replay (64 MiB)", path)};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("{}: cannot be read", path)};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path);
}

bool ReplayFile::Save(const std::string& path, std::string& error) const {
    // Written beside the target and renamed over it at the end, so a failed write leaves an
    // earlier replay at this path as it was. The inner block closes the stream before the rename,
    // which Windows would refuse on an open file.
    const std::string bytes = Encode();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Forces buffered bytes out so that a full disk shows up in the stream's state before the
        // test below.
        out.flush();
        if (!out) {
            error = fmt::format("{}: cannot be written", path);
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = fmt::format("{}: cannot be written ({})", path, ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::uint32_t ReplayFile::Checksum(std::string_view bytes) {
    return Crc32(bytes);
}

std::uint64_t ReplayFile::LevelHashOf(std::string_view bytes) {
    return Fnv1a::Of(bytes);
}

std::string ReplayFile::HashText(std::uint64_t hash) {
    // Padded to 16 digits, so 255 reads 00000000000000ff and hashes line up when compared.
    return fmt::format("{:016x}", hash);
}

}  // namespace Orvane::Maplewick::Replay
