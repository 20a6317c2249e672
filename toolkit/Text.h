#pragma once

#include <string>
#include <utility>

#include "base/wording.h"

namespace velt {

// What a control shows or a screen reader reads: either the program's wording, shown in
// the language chosen at the moment it is shown, or a text of its own (a name the user
// gave, a key name, a number), shown as it is. A control keeps the Text, not what it showed,
// so that a change of language re-words it without its page's help.
class Text {
 public:
  Text() = default;
  Text(std::string own) : text_(std::move(own)) {}  // NOLINT: a plain string is shown as it is
  Text(const char* own) : text_(own ? own : "") {}  // NOLINT
  // The program's wording (an English source of the catalogues, kWordingContext unless
  // given).
  // `disambiguation` tells two readings of one English word apart (VELT_TR3).
  static Text wording(std::string source, const char* context = kWordingContext,
                      const char* disambiguation = nullptr) {
    Text text(std::move(source));
    text.context_ = context;
    text.disambiguation_ = disambiguation;
    return text;
  }

  // What is shown now.
  std::string shown() const {
    return context_ ? translate(context_, text_.c_str(), disambiguation_) : text_;
  }
  const std::string& source() const { return text_; }
  bool isWording() const { return context_ != nullptr; }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const Text& a, const Text& b) {
    return a.text_ == b.text_ && (a.context_ == nullptr) == (b.context_ == nullptr);
  }
  // Against a plain string: what is shown.
  friend bool operator==(const Text& a, const std::string& b) { return a.shown() == b; }
  friend bool operator==(const Text& a, const char* b) { return b && a.shown() == b; }

 private:
  std::string text_;
  const char* context_ = nullptr;
  const char* disambiguation_ = nullptr;
};

}  // namespace velt
