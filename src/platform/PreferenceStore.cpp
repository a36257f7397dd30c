#include "platform/PreferenceStore.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/WebPlatform.h"

namespace Engine {
namespace fs = std::filesystem;

void PreferenceStore::Open(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    _path = (fs::path(dir) / "prefs.json").string();
    _values.clear();
    Load();
}

void PreferenceStore::OpenInMemory() {
    _path.clear();
    _values.clear();
}

void PreferenceStore::Load() {
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;  // no file yet: defaults
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    std::string problem;
    std::map<std::string, int> loaded;
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        problem = "not valid JSON";
    } else if (!j.is_object()) {
        problem = "expected an object of integer values";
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
        return;
    }
    std::string aside = _path + ".bad";
    std::error_code ec;
    fs::rename(_path, aside, ec);
    Log::Warning(fmt::format("Preference file {} is damaged ({}); kept it as {} and started from defaults", _path,
                             problem, aside));
    _values.clear();
}

void PreferenceStore::Save() {
    if (_path.empty()) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : _values) j[k] = v;
    std::string text = j.dump(2);
    std::string tmp = _path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error(fmt::format("Cannot write preferences to {}", tmp));
        return;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        Log::Error(fmt::format("Cannot write preferences to {}", tmp));
        std::remove(tmp.c_str());
        return;
    }
    std::error_code ec;
    fs::rename(tmp, _path, ec);
    if (ec) Log::Error(fmt::format("Cannot replace {}: {}", _path, ec.message()));
#ifdef __EMSCRIPTEN__
    // In a browser the file lives in memory until it is copied to the page's storage.
    if (!ec) WebPlatform::SyncSavedFiles();
#endif
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    auto it = _values.find(key);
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
    Save();
}

}  // namespace Engine
