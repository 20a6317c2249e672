/*
 * Keeps one process-wide translation hook, the language it names and a change counter. translate
 * falls back to the source text while no function is installed. setTranslateFunction stores the
 * language under the mutex, then the function, then bumps the generation, so a reader that sees
 * the new generation also sees the new function.
 */
#include "base/wording.h"

#include <atomic>
#include <mutex>

namespace velt {

namespace {

std::atomic<TranslateFunction> gFunction{nullptr};
std::atomic<uint64_t> gGeneration{0};
std::mutex gLanguageMutex;
std::string gLanguage = "en";

}  // namespace

std::string translate(const char* context, const char* text, const char* disambiguation) {
  if (!text) return {};
  TranslateFunction function = gFunction.load();
  // A null context or an empty text skips the look-up and returns the source unchanged; a null
  // text was already turned into an empty string above.
  if (!function || !context || !*text) return text;
  return function(context, text, disambiguation);
}

std::string withArgument(std::string text, const std::string& argument) {
  // Only the first "%1" is replaced; a text without one comes back as it was.
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

void setTranslateFunction(TranslateFunction function, const std::string& language) {
  {
    std::lock_guard<std::mutex> lock(gLanguageMutex);
    // An empty language name is stored as "en".
    gLanguage = language.empty() ? "en" : language;
  }
  gFunction.store(function);
  gGeneration.fetch_add(1);
}

std::string wordingLanguage() {
  std::lock_guard<std::mutex> lock(gLanguageMutex);
  return gLanguage;
}

uint64_t wordingGeneration() {
  return gGeneration.load();
}

}  // namespace velt
