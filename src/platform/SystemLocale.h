#pragma once
// The languages the player's system asks for: the locale on the desktop (LANG, LC_ALL,
// LC_MESSAGES, LANGUAGE), the browser's languages on the web.
#include <string>
#include <vector>

namespace Engine {

class SystemLocale {
public:
    /// Language tags, most wanted first, as "de-DE", "pt-BR" or "fr" (a region only where the
    /// system names one). Empty when the system names none (the "C" locale).
    static std::vector<std::string> Preferred();
};

}  // namespace Engine
