/*
 * Keeps integer preferences in a map and mirrors them to one JSON file. Open resets the shared
 * static state and loads the file; after that reads touch only the map, while a change rewrites
 * the whole file through Save and Write. An empty path means memory only, and a cleared saving
 * flag blocks writes until the next Open or OpenInMemory. Trouble holds the first problem for
 * display.
 */
#include "platform/PreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/JsonDuplicateKey.h"
#include "platform/Log.h"
#include "platform/WebPlatform.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;  // far above any real preference file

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

/// Reads the whole file; false with errno kept when it exists but cannot be read.
bool ReadAll(const std::string& path, std::string& out, bool& missing) {
    missing = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        // Only ENOENT means a first run; other failures, such as missing permission, must not be
        // mistaken for an empty store.
        missing = errno == ENOENT;
        return false;
    }
    char buf[4096];
    std::size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        out.append(buf, n);
        // Stops just past the limit, so a huge file is not pulled into memory whole; Load sees the
        // excess size and rejects it.
        if (out.size() > kMaxFileBytes) break;
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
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

void PreferenceStore::Open(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    _path = (fs::path(dir) / "prefs.json").string();
    _values.clear();
    // Reset before Load, which may turn saving off again for this file.
    _savingEnabled = true;
    _notice.clear();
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
    std::string text;
    bool missing = false;
    if (!ReadAll(_path, text, missing)) {
        if (missing) return;  // no file yet: defaults
        // Never overwrite what we could not read: it may hold the player's progress.
        _savingEnabled = false;
        Trouble(fmt::format("Cannot read the saved progress in {} ({}); playing without saving", _path,
                            std::strerror(errno)));
        return;
    }
    std::string problem;
    std::map<std::string, int> loaded;
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    // Checked before the parse result: a text cut off at the limit would otherwise be reported as
    // bad JSON.
    if (text.size() > kMaxFileBytes) {
        problem = fmt::format("larger than {} bytes", kMaxFileBytes);
    } else if (j.is_discarded()) {
        problem = "not valid JSON";
    } else if (!j.is_object()) {
        problem = "expected an object of integer values";
    } else if (auto dup = JsonDuplicateKey::Find(text)) {
        problem = fmt::format("\"{}\": duplicate key", *dup);
    } else {
        for (auto& [key, v] : j.items()) {
            // 2147483648, one past the largest 32-bit int, is refused here instead of being
            // narrowed. One bad entry rejects the whole file, since values are collected in
            // `loaded` and moved over only when no problem was found.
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
        return;
    }
    _values.clear();
    std::string aside = AsideName(_path);
    std::error_code ec;
    // Once the damaged file has moved away, saving can stay on: the next save creates a fresh file
    // under the old name.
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
    std::string error;
    // A failed write leaves both the map and the saving flag as they are, so the next change tries
    // again with all values.
    if (!Write(j.dump(2), error))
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
    auto it = _values.find(key);
    // Skipping an unchanged value saves a disk write. A key that is absent is stored even when the
    // value equals the caller's default, so HasKey turns true.
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    Save();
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
