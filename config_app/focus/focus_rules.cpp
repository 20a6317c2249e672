/*
 * Matches a focused window's names against the application rules, and picks the name a new rule
 * should use.
 */
#include "config_app/focus/focus_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velt {
namespace {

bool sameName(const std::string& a, const std::string& b) {
  // An empty window name matches nothing, and sizes are compared before any characters.
  return !a.empty() && a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

FocusChoice chooseProfile(const ApplicationRules& rules, const FocusedWindow& window) {
  // The program's own windows give profile 0 and an empty match.
  if (window.ownWindow) return {};
  const std::array<const std::string*, 4> names = {&window.appId, &window.wmInstance,
                                                   &window.wmClass, &window.executable};
  // The first rule in file order that matches wins.
  for (const ApplicationRule& rule : rules.applications) {
    const bool matches = std::any_of(names.begin(), names.end(), [&](const std::string* name) {
      return sameName(*name, rule.match);
    });
    if (matches) return {rule.profile, rule.match};
  }
  // When no rule matches, the profile for other applications applies, with an empty match.
  return {rules.otherApplications, {}};
}

std::string bestMatchFor(const FocusedWindow& window) {
  // Unlike chooseProfile's order, the class comes before the instance here.
  for (const std::string* name :
       {&window.appId, &window.wmClass, &window.wmInstance, &window.executable}) {
    if (!name->empty()) return *name;
  }
  return {};
}

}  // namespace velt
