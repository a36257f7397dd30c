/*
 * Looks up, fills and switches the player's texts from one shared state: the loaded tables and the
 * indexes of the current and the English one. EnsureLoaded reads the tables once, on the first
 * call that needs them. At start, Choose matches the stored or system tags to a table and
 * SetLanguage moves the index. A later pick goes through ChooseLanguage, which also stores the tag
 * packed into an integer and rewrites the labels from the keys that Set left on them.
 */
#include "core/Texts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SystemLocale.h"
#include "platform/Text.h"

namespace CoreFramework {

namespace {

struct State {
    bool loaded = false;
    std::vector<TextTable> tables;
    std::size_t current = 0;  // index into tables
    std::size_t reference = 0;
    std::set<std::string> warned;
};

State& S() {
    static State state;
    return state;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// "pt-BR" and "PT_br" both give "pt"; a tag without a separator is taken whole, as find_first_of
// then returns npos.
std::string LanguageOf(const std::string& tag) {
    return Lower(tag.substr(0, tag.find_first_of("-_")));
}

}  // namespace

// Goes back to English but keeps the tables and the loaded flag, so the files are not read again.
void Texts::Reset() {
    State& s = S();
    s.current = s.reference;
    s.warned.clear();
}

void Texts::EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a folder that yields no tables is not tried again at every lookup.
    s.loaded = true;
    std::vector<std::string> problems;
    s.tables = TextTable::ReadAll(Engine::Resources::ContentRoot() / "text", problems);
    for (const std::string& p : problems) Engine::Log::Warning("Text table " + p);
    const auto ref =
        std::find_if(s.tables.begin(), s.tables.end(), [](const TextTable& t) { return t.language == kReference; });
    if (ref == s.tables.end()) {
        Engine::Log::Warning("No English text table in " + (Engine::Resources::ContentRoot() / "text").string() +
                             "; texts show their keys");
        // This empty table means the list has at least one entry, which the indexing in Get and
        // the modulo in NextLanguage rely on. After de and fr it gets index 2.
        s.tables.push_back(TextTable{kReference, "English", {}});
        s.reference = s.tables.size() - 1;
    } else {
        s.reference = static_cast<std::size_t>(ref - s.tables.begin());
    }
    s.current = s.reference;
}

std::string Texts::Get(std::string_view key) {
    EnsureLoaded();
    State& s = S();
    const std::string k(key);
    for (std::size_t index : {s.current, s.reference}) {
        const auto& texts = s.tables[index].texts;
        if (auto it = texts.find(k); it != texts.end()) return it->second;
    }
    if (s.warned.insert(k).second) Engine::Log::Warning(fmt::format("No text for the key \"{}\"", k));
    return k;
}

bool Texts::Has(std::string_view key) {
    EnsureLoaded();
    const auto& texts = S().tables[S().reference].texts;
    return texts.find(std::string(key)) != texts.end();
}

std::string Texts::Format(std::string_view key, const Args& args) {
    std::string text = Get(key);
    for (const auto& [name, value] : args) {
        const std::string mark = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own mark, such
        // as "{level}" for level, can't loop for ever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

void Texts::Set(Engine::Text& label, std::string key, Args args) {
    label.SetText(Format(key, args));
    label.textKey = std::move(key);
    label.textArgs = std::move(args);
}

void Texts::RefreshAll() {
    for (Engine::Text* label : Engine::Runtime::FindObjectsOfType<Engine::Text>(true)) {
        if (label->textKey.empty()) continue;
        label->text = Format(label->textKey, label->textArgs);
    }
}

const std::string& Texts::Language() {
    EnsureLoaded();
    return S().tables[S().current].language;
}

std::vector<std::pair<std::string, std::string>> Texts::Languages() {
    EnsureLoaded();
    std::vector<std::pair<std::string, std::string>> out;
    for (const TextTable& t : S().tables) out.emplace_back(t.language, t.name);
    return out;
}

bool Texts::SetLanguage(const std::string& language) {
    EnsureLoaded();
    State& s = S();
    for (std::size_t i = 0; i < s.tables.size(); ++i) {
        if (s.tables[i].language == language) {
            s.current = i;
            return true;
        }
    }
    return false;
}

// An earlier tag's region match beats a later tag's exact one: with tables de and pt-BR, wanting
// pt-PT and then de gives pt-BR.
std::string Texts::Choose(const std::vector<std::string>& wanted, const std::vector<std::string>& available) {
    for (const std::string& tag : wanted) {
        std::string normal = tag;
        std::replace(normal.begin(), normal.end(), '_', '-');
        for (const std::string& a : available)
            if (Lower(a) == Lower(normal)) return a;
        for (const std::string& a : available)
            if (LanguageOf(a) == LanguageOf(normal)) return a;
    }
    return kReference;
}

void Texts::UseStoredOrSystemLanguage() {
    EnsureLoaded();
    std::vector<std::string> available;
    for (const TextTable& t : S().tables) available.push_back(t.language);
    const std::string stored = UnpackTag(Engine::PreferenceStore::GetInt(kLanguageKey, 0));
    const std::vector<std::string> wanted =
        stored.empty() ? Engine::SystemLocale::Preferred() : std::vector<std::string>{stored};
    const std::string chosen = Choose(wanted, available);
    // Finds a table in either case: Choose returns a listed tag or English, and EnsureLoaded sees
    // to it that English has one.
    SetLanguage(chosen);
    Engine::Log::Info(
        fmt::format("Language: {} ({})", chosen, stored.empty() ? "the system's" : "chosen in the settings"));
}

void Texts::ChooseLanguage(const std::string& language) {
    // An unknown tag ends here, so the stored choice and the labels stay as they were.
    if (!SetLanguage(language)) return;
    Engine::PreferenceStore::SetInt(kLanguageKey, PackTag(language));
    RefreshAll();
}

std::string Texts::NextLanguage() {
    EnsureLoaded();
    const State& s = S();
    return s.tables[(s.current + 1) % s.tables.size()].language;
}

// Letters shift in from the right: "de" becomes 0x6465, or 25701. Separators are dropped, and a
// fifth letter gives 0, which reads back as no stored language.
int Texts::PackTag(const std::string& language) {
    unsigned packed = 0;
    int letters = 0;
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) continue;
        if (++letters > 4) return 0;
        packed = (packed << 8) | static_cast<unsigned char>(c);
    }
    return static_cast<int>(packed);
}

std::string Texts::UnpackTag(int packed) {
    std::string letters;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((static_cast<unsigned>(packed) >> shift) & 0xFF);
        // Short tags leave the upper bytes 0: for 0x6465 two are skipped, then d and e follow.
        if (c == 0) continue;
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};  // not a tag we wrote
        letters += c;
    }
    // Four letters are split into language and region, so ptBR becomes pt-BR; two or three are a
    // bare language, and any other count gives no tag.
    if (letters.size() == 4) return letters.substr(0, 2) + "-" + letters.substr(2);
    return letters.size() == 2 || letters.size() == 3 ? letters : std::string();
}

}  // namespace CoreFramework
