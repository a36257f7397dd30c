#pragma once
// The persistent integer key-value store. Every write goes to disk at once and atomically
// (a temp file of its own, flush, rename, then the folder synced), so a process killed at any
// moment never loses a completed write and never leaves a file that fails to load.
// A damaged file is kept aside under its own time-stamped name and the store starts from
// defaults. A file that exists but cannot be read is never overwritten: the game plays on
// without saving. Each such trouble is warned about once and kept as Notice() for the screen.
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
    /// Every stored value, by key.
    static const std::map<std::string, int>& Values() { return _values; }
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Removes temp files that killed writes left beside the file. Only for the holder of the
    /// data folder's lock: another writer's temp file would be live.
    static void RemoveLeftoverTemps();
    /// False when writes are withheld so as not to overwrite a file that could not be read.
    static bool SavingEnabled() { return _savingEnabled; }
    /// One line for the player about saving trouble; empty when all is well.
    static const std::string& Notice() { return _notice; }

private:
    static void Load();
    static void Save();
    static bool Write(const std::string& text, std::string& error);
    static void Trouble(const std::string& line);
    static inline std::string _path;
    static inline std::map<std::string, int> _values;
    static inline bool _savingEnabled = true;
    static inline std::string _notice;
};

}  // namespace Engine
