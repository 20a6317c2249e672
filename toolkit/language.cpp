/*
 * Decides which language the programs show and switches their wording to it. startLanguage prefers
 * the code kept in the settings and otherwise reads the desktop's locale variables. useLanguage
 * records the shown language and then calls the installed switch, or tells the wording seam
 * directly when none is installed. chooseLanguage keeps the code first, so the next start finds
 * it. The pseudo-language swaps in its own translate function while currentLanguage still reports
 * English.
 */
#include "toolkit/language.h"

#include <cstdlib>

#include "base/wording.h"
#include "toolkit/UiServices.h"

namespace velt {

namespace {

// Empty until setLanguageSwitch fills it; useLanguage tests it on every call.
std::function<void(const Language&)>& languageSwitchFunction() {
  static std::function<void(const Language&)> function;
  return function;
}

const Language*& shownLanguage() {
  static const Language* language = &kLanguages[0];
  return language;
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

const Language* findLanguage(std::string_view code) {
  for (const Language& language : kLanguages)
    if (code == language.code) return &language;
  return nullptr;
}

std::string languageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; the language is two or three letters.
  size_t end = 0;
  while (end < locale.size() && isLetter(locale[end])) ++end;
  // "C" stops at 1 letter and "POSIX" runs to 5, so both give empty; "de_AT" stops at 2.
  if (end < 2 || end > 3) return {};
  if (end < locale.size() && locale[end] != '_' && locale[end] != '.' && locale[end] != '@' &&
      locale[end] != '-')
    return {};
  std::string language;
  // Only ASCII letters reach here, so setting bit 0x20 lower-cases them: "DE" becomes "de".
  for (size_t i = 0; i < end; ++i) language += static_cast<char>(locale[i] | 0x20);  // lower case
  return findLanguage(language) ? language : std::string();
}

std::string desktopLanguage(const std::function<const char*(const char*)>& environment) {
  if (const char* list = environment("LANGUAGE")) {
    std::string_view rest(list);
    // Entries are tried in order: "xx:pt_BR:de" skips "xx" and gives "pt". An empty entry such as
    // "::" gives empty and moves on.
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      std::string found = languageOfLocale(rest.substr(0, colon));
      if (!found.empty()) return found;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  // The first variable set to a non-empty value decides alone; if its language is not spoken,
  // later variables are not tried and the answer is English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = environment(name);
    if (!locale || !*locale) continue;
    std::string found = languageOfLocale(locale);
    return found.empty() ? kEnglish : found;
  }
  return kEnglish;
}

std::string startLanguage(UiServices& services) {
  const std::string kept = services.setting(kLanguageSetting, "");
  if (findLanguage(kept)) return kept;
  return desktopLanguage([](const char* name) { return std::getenv(name); });
}

std::string useLanguage(const std::string& code) {
  const Language* language = findLanguage(code);
  // An unknown code falls back to the first entry, English, so shownLanguage never becomes null.
  if (!language) language = &kLanguages[0];
  shownLanguage() = language;
  if (languageSwitchFunction())
    languageSwitchFunction()(*language);
  else
    setTranslateFunction(nullptr, language->code);
  return language->code;
}

std::string chooseLanguage(UiServices& services, const std::string& code) {
  const Language* language = findLanguage(code);
  // Only a listed code is ever written to the settings.
  const std::string chosen = language ? language->code : kEnglish;
  services.setSetting(kLanguageSetting, chosen);
  return useLanguage(chosen);
}

void setLanguageSwitch(std::function<void(const Language&)> languageSwitch) {
  languageSwitchFunction() = std::move(languageSwitch);
}

const Language& currentLanguage() {
  return *shownLanguage();
}

std::string pseudoText(std::string_view source) {
  // ASCII letters and their accented forms (UTF-8), as many pseudo-localisations do.
  static const std::string_view kPlain = "aceinouyACEINOUY";
  static const std::string_view kAccented[] = {"å", "ç", "é", "ï", "ñ", "ö", "ü", "ý",
                                               "Å", "Ç", "É", "Ï", "Ñ", "Ö", "Ü", "Ý"};
  std::string shown;
  for (char c : source) {
    // Bytes of multibyte UTF-8 characters are above 127, never match, and are copied unchanged.
    const size_t at = kPlain.find(c);
    if (at != std::string_view::npos)
      shown += kAccented[at];
    else
      shown += c;
  }
  // 40 % more characters: a space and tildes, kept on the last line.
  const size_t extra = (source.size() * 2 + 4) / 5;
  // Extra is 40 % rounded up: "Apply" has 5 bytes, (10 + 4) / 5 = 2, so it gets a space and one
  // tilde; 2 bytes give 1, which adds nothing.
  if (extra > 1) shown += " " + std::string(extra - 1, '~');
  return shown;
}

namespace {

std::string pseudoTranslate(const char*, const char* text, const char*) {
  return pseudoText(text);
}

}  // namespace

void usePseudoLanguage() {
  // English stays current, so layout direction and currentLanguage read as English while the
  // pseudo text shows.
  shownLanguage() = &kLanguages[0];
  setTranslateFunction(&pseudoTranslate, "en-XA");
}

}  // namespace velt
