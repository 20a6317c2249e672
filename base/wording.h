#pragma once

#include <cstdint>
#include <string>

namespace velt {

// The programs' wording in the language chosen. Code without Qt (the toolkit's core, the
// main view, the updater's flow) asks `translate`; the Qt platform layer installs the
// function that looks the text up in the loaded catalogues (QCoreApplication::translate).
// Without one, as in veltctl and the tests that install none, every text is its English
// source.
//
// lupdate reads the calls `translate("Context", "Text")` and, for texts kept in tables and
// translated where they are shown, `VELT_TR("Context", "Text")` (and VELT_TR3 with a
// disambiguation), which is the text itself.
// A `//:` comment on the line before either is the translators' note.
#define VELT_TR(context, text) text
// The same, for an English word with two readings: the disambiguation tells them apart and
// is handed to `translate` (and Text::wording) with it.
#define VELT_TR3(context, text, disambiguation) text

// The context of every text drawn into the sheets or named by a layout table: one glossary
// for the pictures and the controls placed on them, so that a word reads the same on the
// picture and to a screen reader.
inline constexpr const char* kWordingContext = "Wording";

using TranslateFunction = std::string (*)(const char* context, const char* text,
                                          const char* disambiguation);

// The text in the chosen language; the source where there is no translation.
std::string translate(const char* context, const char* text, const char* disambiguation = nullptr);
inline std::string translate(const char* context, const std::string& text) {
  return translate(context, text.c_str());
}
// A text of the layout tables or the sheets.
inline std::string wording(const char* text) {
  return translate(kWordingContext, text);
}

// The text with "%1" replaced by `argument` (a path, a name): a sentence is translated
// whole and the argument put where the language has it.
std::string withArgument(std::string text, const std::string& argument);

// Installs the look-up (nullptr: none, English sources) and names the language it gives
// ("en", "de", ...). Every change counts as a new wording: pictures and captions drawn
// before it are drawn again.
void setTranslateFunction(TranslateFunction function, const std::string& language);
// The language of the wording ("en" without a look-up).
std::string wordingLanguage();
// Grows by one at each change of language, from 0.
uint64_t wordingGeneration();

}  // namespace velt
