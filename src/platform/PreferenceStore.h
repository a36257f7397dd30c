#pragma once
// The persistent integer key-value store. Every write goes to disk at once and atomically
// (a temp file of its own, flush, rename, then the folder synced), so a process killed at any
// moment never loses a completed write and never leaves a file that fails to load.
// A damaged file is kept aside under its own time-stamped name and the store starts from
// defaults. A file that exists but cannot be read is never overwritten: the game plays on
// without saving; so is a file the player made read-only. Each such trouble is warned about once
// and kept as Notice() for the screen.
// Keys with a range (the game names them at start-up) are kept inside it: a value above is
// brought down and written back, one below cannot come from play and counts as damage (the
// file is copied aside and the key starts from its default).
#include <cstddef>
#include <map>
#include <string>

namespace Engine {

class PreferenceStore {
public:
    /// The values a key may hold, both ends included.
    struct KeyRange {
        int min;
        int max;
    };
    /// The largest file read; anything longer is damage.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    /// Deepest nesting of arrays and objects read (the file itself is one flat object).
    static constexpr int kMaxNesting = 16;

    /// The ranges of the stored keys, applied from the next Open and by every SetInt.
    static void SetRanges(std::map<std::string, KeyRange> ranges);

    /// Uses `<dir>/prefs.json`, loading it if present. Creates the folder if needed.
    static void Open(const std::string& dir);
    /// No file: values live in memory only (tests).
    static void OpenInMemory();
    static const std::string& FilePath() { return _path; }

    static int GetInt(const std::string& key, int defaultValue = 0);
    /// Stores `value`, brought inside the key's range if it has one.
    static void SetInt(const std::string& key, int value);
    /// Adds `delta` to the stored value (or `defaultValue`), saturating at the key's range and
    /// at the ends of int.
    static void AddInt(const std::string& key, int delta, int defaultValue = 0);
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
    /// Applies the ranges to freshly loaded values; true when something had to change.
    static bool KeepInRange(const std::string& text);
    static int Clamped(const std::string& key, long long value);
    static inline std::string _path;
    static inline std::map<std::string, int> _values;
    static inline std::map<std::string, KeyRange> _ranges;
    static inline bool _savingEnabled = true;
    static inline std::string _notice;
};

}  // namespace Engine
