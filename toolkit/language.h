#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "base/wording.h"

namespace velt {

class UiServices;

// The languages the programs speak, in the order of VELTPLUS's language list. Each names
// itself in its own language, as its readers look for it; the English name is what a
// screen reader reads after it, in the language shown.
struct Language {
  const char* code;  // ISO 639-1, the catalogue's suffix: "velt_de.qm"
  const char* ownName;
  const char* englishName;
  bool rightToLeft = false;
};

inline constexpr std::array<Language, 11> kLanguages = {{
    {"en", "English", VELT_TR("Wording", "English")},
    {"de", "Deutsch", VELT_TR("Wording", "German")},
    {"es", "Español", VELT_TR("Wording", "Spanish")},
    {"fr", "Français", VELT_TR("Wording", "French")},
    {"ja", "日本語", VELT_TR("Wording", "Japanese")},
    {"zh", "中文", VELT_TR("Wording", "Chinese")},
    {"ko", "한국어", VELT_TR("Wording", "Korean")},
    {"ru", "Русский", VELT_TR("Wording", "Russian")},
    {"hi", "हिन्दी", VELT_TR("Wording", "Hindi")},
    {"ar", "العربية", VELT_TR("Wording", "Arabic"), true},
    {"pt", "Português", VELT_TR("Wording", "Portuguese")},
}};

inline constexpr const char* kEnglish = "en";
// The settings key that keeps the choice (both programs read it).
inline constexpr const char* kLanguageSetting = "language";

// The entry of kLanguages with that code; null for any other.
const Language* findLanguage(std::string_view code);
// Our language of a locale name such as "de_AT.UTF-8@euro", "pt_BR", "zh_TW" or "ja": matched
// by its language alone; empty for "C", "POSIX", a language we do not speak, or anything
// that is not a locale name.
std::string languageOfLocale(std::string_view locale);
// The desktop's language at a first start: the first of LANGUAGE's entries (a list
// separated by colons) that we speak, else the locale of LC_ALL, LC_MESSAGES or LANG,
// whichever is set first, when we speak it; English otherwise. `environment` reads a
// variable (null where it is not set).
std::string desktopLanguage(const std::function<const char*(const char*)>& environment);
// The language to start in: the one kept in the settings, else the desktop's (read from
// the process's environment).
std::string startLanguage(UiServices& services);

// Shows the programs' wording in that language from now on (a code of kLanguages; any
// other is English), through the function the platform installed; without one only the
// wording seam is told. Returns the language now shown.
std::string useLanguage(const std::string& code);
// Keeps the choice in the settings, then uses it.
std::string chooseLanguage(UiServices& services, const std::string& code);
// What useLanguage calls: the Qt layer loads the catalogues, then has every window and
// control shown again in the new wording.
void setLanguageSwitch(std::function<void(const Language&)> languageSwitch);
// The language shown now ("en" at first).
const Language& currentLanguage();

// The pseudo-language that shows what a longer language would cut: every text 40 % longer
// than its English source, its letters accented ("Apply" -> "Åpplý ~"). Not on the
// list: tests, and `VELT_PSEUDO_LANGUAGE=1` for a program started to be looked at.
std::string pseudoText(std::string_view source);
// Shows the pseudo-language from now on (useLanguage goes back to a real one).
void usePseudoLanguage();

}  // namespace velt
