#include "platform/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <vector>

#include "platform/JsonDuplicateKey.h"
#include "platform/JsonNesting.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/WebPlatform.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

/// A name beside `path` that no file has yet: "<path>.bad-20261223-193012", "-2", ...
std::string AsideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string base = path + ".bad-" + stamp;
    std::string name = base;
    std::error_code ec;
    // An error from exists also counts as "not there" and ends the search, so the loop cannot spin
    // on a folder it may not look into.
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

/// A rename is durable only once the folder that holds the new name is on disk too.
void SyncFolder(const std::string& file) {
    std::string dir = fs::path(file).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void PreferenceStore::SetRanges(std::map<std::string, KeyRange> ranges) {
    _ranges = std::move(ranges);
}

int PreferenceStore::Clamped(const std::string& key, long long value) {
    long long lo = std::numeric_limits<int>::min();
    long long hi = std::numeric_limits<int>::max();
    if (auto it = _ranges.find(key); it != _ranges.end()) {
        lo = it->second.min;
        hi = it->second.max;
    }
    return static_cast<int>(std::clamp(value, lo, hi));
}

void PreferenceStore::Open(const std::string& dir) {
    _path = (fs::path(dir) / "prefs.json").string();
    _values.clear();
    _savingEnabled = true;
    _notice.clear();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        // Nothing can be saved; say what failed, not that a file could not be read.
        _savingEnabled = false;
        Trouble(fmt::format("Cannot create the data folder {} ({}); playing without saving", dir, ec.message()));
        return;
    }
    Load();
}

void PreferenceStore::OpenInMemory() {
    _path.clear();
    _values.clear();
    _savingEnabled = true;
    _notice.clear();
}

void PreferenceStore::Trouble(const std::string& line) {
    // The text stays until a new Open, so a save that fails on each change does not flood the log.
    if (!_notice.empty()) return;  // once: the first trouble is the one to fix
    Log::Warning(line);
    _notice = line;
}

void PreferenceStore::Load() {
    const RegularFile::ReadResult read = RegularFile::Read(_path, kMaxFileBytes);
    if (read.status == RegularFile::Status::Missing) return;  // no file yet: defaults
    if (read.status == RegularFile::Status::NotRegular || read.status == RegularFile::Status::Failed) {
        // Never overwrite what we could not read: it may hold the player's progress.
        _savingEnabled = false;
        Trouble(fmt::format("Cannot read the saved progress in {} ({}); playing without saving", _path,
                            read.status == RegularFile::Status::NotRegular ? "it is not a regular file" : read.error));
        return;
    }
    const std::string& text = read.text;
    std::string problem;
    std::map<std::string, int> loaded;
    // The cheap checks first: the size and the nesting bound what the parser may cost.
    if (read.status == RegularFile::Status::TooLarge) {
        problem = fmt::format("larger than {} bytes", kMaxFileBytes);
    } else if (JsonNesting::Depth(text) > kMaxNesting) {
        problem = fmt::format("nests arrays and objects deeper than {} levels", kMaxNesting);
    } else if (auto j = nlohmann::json::parse(text, nullptr, false); j.is_discarded()) {
        problem = "not valid JSON";
    } else if (!j.is_object()) {
        problem = "expected an object of integer values";
    } else if (auto dup = JsonDuplicateKey::Find(text)) {
        problem = fmt::format("\"{}\": duplicate key", *dup);
    } else {
        for (auto& [key, v] : j.items()) {
            bool isInt = v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
                         v.get<long long>() <= std::numeric_limits<int>::max();
            if (!isInt) {
                problem = fmt::format("value of \"{}\" is not an integer", key);
                break;
            }
            loaded[key] = v.get<int>();
        }
    }
    if (problem.empty()) {
        _values = std::move(loaded);
        // A file the player made read-only stays so: the game says it cannot save instead of
        // replacing it with a writable one.
        struct stat st {};
        const bool noWriteBits = ::stat(_path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
        if (noWriteBits || (::access(_path.c_str(), W_OK) != 0 && errno == EACCES)) {
            _savingEnabled = false;
            Trouble(fmt::format("The saved progress in {} is read-only; the game cannot save and plays on", _path));
            return;
        }
        if (KeepInRange(text)) Save();
        return;
    }
    _values.clear();
    std::string aside = AsideName(_path);
    std::error_code ec;
    fs::rename(_path, aside, ec);
    if (ec) {
        // Left in place, so the first save would destroy it: play on without saving instead.
        _savingEnabled = false;
        Trouble(
            fmt::format("Preference file {} is damaged ({}) and could not be kept aside ({}); playing without "
                        "saving",
                        _path, problem, ec.message()));
        return;
    }
    Log::Warning(fmt::format("Preference file {} is damaged ({}); kept it as {} and started from defaults", _path,
                             problem, aside));
}

bool PreferenceStore::KeepInRange(const std::string& text) {
    std::vector<std::string> below;
    std::vector<std::string> above;
    for (auto it = _values.begin(); it != _values.end();) {
        auto range = _ranges.find(it->first);
        if (range == _ranges.end()) {
            ++it;
            continue;
        }
        if (it->second < range->second.min) {
            below.push_back(fmt::format("{} {}", it->first, it->second));
            it = _values.erase(it);  // back to the default of each use
            continue;
        }
        if (it->second > range->second.max) {
            above.push_back(fmt::format("{} {} to {}", it->first, it->second, range->second.max));
            it->second = range->second.max;
        }
        ++it;
    }
    if (below.empty() && above.empty()) return false;
    std::string line;
    if (!below.empty()) {
        // No play makes a counter fall below its range: the file was damaged. Keep it as it was.
        const std::string aside = AsideName(_path);
        std::error_code ec;
        fs::path tmp = aside + ".part";
        {
            std::FILE* f = std::fopen(tmp.c_str(), "wb");
            bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
            if (f) ok = std::fclose(f) == 0 && ok;
            if (ok) fs::rename(tmp, aside, ec);
            if (!ok || ec) fs::remove(tmp, ec);
        }
        line = fmt::format(
            "Preference file {} is damaged (below range: {}); kept a copy as {}, those keys start "
            "from their defaults",
            _path, fmt::join(below, ", "), fs::exists(aside) ? aside : std::string("(no copy)"));
    }
    if (!above.empty())
        line +=
            fmt::format("{}Brought stored values within range: {}", line.empty() ? "" : "; ", fmt::join(above, ", "));
    Log::Warning(line);
    return true;
}

bool PreferenceStore::Write(const std::string& text, std::string& error) {
    // A temp name of this process and write alone: two writers never publish each other's file.
    static unsigned counter = 0;
    std::string tmp = fmt::format("{}.tmp-{}-{}", _path, ::getpid(), ++counter);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        error = fmt::format("cannot create {}: {}", tmp, std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // In these lines the call stands before `&& ok`, so each still runs after an earlier failure
    // and the file is closed in the end.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        error = fmt::format("cannot write {}: {}", tmp, std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    // The temp file lies in the same folder, so the rename swaps the complete file in with one
    // step; readers see the old text or the new, not a mixture.
    fs::rename(tmp, _path, ec);
    if (ec) {
        error = fmt::format("cannot replace {}: {}", _path, ec.message());
        std::remove(tmp.c_str());
        return false;
    }
    SyncFolder(_path);
#ifdef __EMSCRIPTEN__
    // In a browser the file lives in memory until it is copied to the page's storage.
    WebPlatform::SyncSavedFiles();
#endif
    return true;
}

void PreferenceStore::Save() {
    if (_path.empty() || !_savingEnabled) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : _values) j[k] = v;
    // Never write a file the next start would refuse as too large: compact if need be, and
    // not at all beyond the cap (the file on disk then stays as it was).
    std::string text = j.dump(2);
    if (text.size() > kMaxFileBytes) text = j.dump();
    std::string error;
    if (text.size() > kMaxFileBytes)
        error = fmt::format("the values would take more than {} bytes", kMaxFileBytes);
    else if (Write(text, error))
        return;
    Trouble(fmt::format("Progress cannot be saved in {} ({}); the game plays on", _path, error));
}

void PreferenceStore::RemoveLeftoverTemps() {
    if (_path.empty()) return;
    const fs::path file(_path);
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // "begins with" test.
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    value = Clamped(key, value);
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    Save();
}

void PreferenceStore::AddInt(const std::string& key, int delta, int defaultValue) {
    SetInt(key, Clamped(key, static_cast<long long>(GetInt(key, defaultValue)) + delta));
}

bool PreferenceStore::HasKey(const std::string& key) {
    return _values.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (_values.erase(key)) Save();
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    // Writes an empty object; the file itself stays.
    Save();
}

}  // namespace Engine
