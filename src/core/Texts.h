#pragma once
// The words the player reads, in the player's language. Code names a text by its key
// ("menu.resume") and fills its placeholders ({level}); the texts live in one table per language
// under content/text/. The language follows the system's until the player picks one in the
// settings, which is stored in the preferences as "Language".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/StaticRegistry.h"
#include "core/TextTable.h"

namespace Engine {
class Text;
}

namespace CoreFramework {

class Texts {
public:
    using Args = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kReference = "en";
    static constexpr const char* kLanguageKey = "Language";

    /// The text of `key` in the current language (English where that language lacks it, the key
    /// itself where English lacks it too, with a warning once).
    static std::string Get(std::string_view key);
    /// Whether English (every other table is checked against it) has `key`.
    static bool Has(std::string_view key);
    /// The text with its placeholders filled: Format("hud.level", {{"level", "3"}}).
    static std::string Format(std::string_view key, const Args& args);
    /// Sets `label` to the text and keeps the key, so a change of language rewrites it.
    static void Set(Engine::Text& label, std::string key, Args args = {});
    /// Rewrites every label of the loaded scenes set from a key (after a change of language).
    static void RefreshAll();

    /// The current language's tag ("en", "de", "pt-BR").
    static const std::string& Language();
    /// The tags of every table, in file-name order, and each language's own name.
    static std::vector<std::pair<std::string, std::string>> Languages();
    /// Makes `language` current if a table has it; false (nothing changes) otherwise.
    static bool SetLanguage(const std::string& language);
    /// The table that best answers the wanted tags: the same tag, else the same language of
    /// another region ("pt-PT" finds "pt-BR"), trying each tag in turn; English otherwise.
    static std::string Choose(const std::vector<std::string>& wanted, const std::vector<std::string>& available);
    /// At start: the language stored in the preferences, else the system's.
    static void UseStoredOrSystemLanguage();
    /// The player's choice, current at once, stored, and every label rewritten.
    static void ChooseLanguage(const std::string& language);
    /// The next language after the current one, in table order (the settings' switch).
    static std::string NextLanguage();

    /// A tag as the integer the preference store keeps: up to four letters, one byte each
    /// ("pt-BR" is "ptBR"); 0 for none.
    static int PackTag(const std::string& language);
    static std::string UnpackTag(int packed);

private:
    static void EnsureLoaded();
    static void Reset();
    static inline const bool _registered = StaticRegistry::Register("Texts", StaticScope::Process, &Texts::Reset);
};

}  // namespace CoreFramework
