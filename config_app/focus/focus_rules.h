#pragma once

#include <string>

#include "config_app/focus/focus_source.h"
#include "model/application_rules.h"

namespace velt {

// What the rules make of a focused window.
struct FocusChoice {
  int profile = 0;    // 1..5; 0 leaves the mouse as it is
  std::string match;  // the rule's match that chose it; empty for "other applications"
  bool operator==(const FocusChoice&) const = default;
};

// A bound application's profile when any of the window's names (app id, WM_CLASS
// instance and class, executable) equals a rule's match without regard to case, the
// first such rule in file order; otherwise the profile for other applications. The
// program's own windows choose nothing.
FocusChoice chooseProfile(const ApplicationRules& rules, const FocusedWindow& window);

// The name that best stands for the window in a rule: the Wayland app id, else the
// WM_CLASS class, its instance, the executable; empty when it has none.
std::string bestMatchFor(const FocusedWindow& window);

}  // namespace velt
