#pragma once
// The persistent integer key-value store. Every write goes to disk at once and atomically
// (temp file, flush, rename), so a process killed at any moment never loses a completed write
// and never leaves a file that fails to load. A damaged file is kept aside as "<file>.bad",
// the store starts from defaults and one warning is logged.
#include <map>
#include <string>

namespace Engine {

class PreferenceStore {
public:
    /// Uses `<dir>/prefs.json`, loading it if present. Creates the folder if needed.
    static void Open(const std::string& dir);
    /// No file: values live in memory only (tests).
    static void OpenInMemory();
    static const std::string& FilePath() { return _path; }

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

private:
    static void Load();
    static void Save();
    static inline std::string _path;
    static inline std::map<std::string, int> _values;
};

}  // namespace Engine
