/*
 * Keeps the application-to-profile rules in memory and converts them to and from a property list
 * tree. Loading reads the file through readPlistTree. A missing file counts as no rules, an
 * unreadable file is set aside with a notice, and entries that fail validation are counted and
 * dropped. bind and unbind keep one rule per match, comparing without regard to ASCII case. Saving
 * builds the tree again and writes it as XML through the FileWriter.
 */
#include "model/application_rules.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/file_aside.h"
#include "model/folders.h"
#include "model/plist_file.h"

namespace velt {
namespace {

// Rules take profiles 1..kProfiles; only otherApplications may also be 0.
constexpr int kProfiles = 5;

// Application names are ASCII in practice (app ids, WM_CLASS, executables); bytes
// beyond ASCII compare as they are.
bool sameName(const std::string& a, const std::string& b) {
  // The sizes must match first, and then the names are compared byte by byte after case folding,
  // so "Firefox" and "firefox" are the same.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// An entry is kept only if it is a dictionary with non-empty text "match" and an integer "profile"
// from 1 to 5. A profile stored as a string such as "3" arrives as text and is rejected.
std::optional<ApplicationRule> ruleOf(const PlistValue& entry) {
  if (entry.kind != PlistValue::Kind::kDict) return std::nullopt;
  const PlistValue* match = entry.find("match");
  const PlistValue* profile = entry.find("profile");
  if (!match || match->kind != PlistValue::Kind::kText || match->text.empty()) return std::nullopt;
  if (!profile || profile->kind != PlistValue::Kind::kInteger || profile->integer < 1 ||
      profile->integer > kProfiles) {
    return std::nullopt;
  }
  return ApplicationRule{match->text, static_cast<int>(profile->integer)};
}

}  // namespace

// An empty list is returned when no rule uses the profile.
std::vector<std::string> ApplicationRules::matchesOf(int profile) const {
  std::vector<std::string> matches;
  for (const ApplicationRule& rule : applications)
    if (rule.profile == profile) matches.push_back(rule.match);
  return matches;
}

bool ApplicationRules::bind(const std::string& match, int profile) {
  if (match.empty() || profile < 1 || profile > kProfiles) return false;
  // Unbinding first keeps one rule per match. For example, binding "Code" to 2 after "code" was
  // bound to 1 leaves only {"Code", 2}, which moves to the end.
  unbind(match);
  applications.push_back({match, profile});
  return true;
}

bool ApplicationRules::unbind(const std::string& match) {
  // erase_if returns how many rules it removed.
  return std::erase_if(applications, [&](const ApplicationRule& rule) {
           return sameName(rule.match, match);
         }) > 0;
}

std::string applicationRulesPath() {
  return veltplusFolder() + "applications.plist";
}

ApplicationRulesLoad loadApplicationRules(const std::string& path, ApplicationRules& rules) {
  ApplicationRulesLoad load;
  // The rules are cleared first, so every failure path hands back empty rules.
  rules = {};
  PlistValue root;
  FileReadError error;
  if (!readPlistTree(path, root, error)) {
    // A missing file is a successful read with no notice.
    if (error.problem == FileProblem::kMissing) {
      load.read = true;
      return load;
    }
    // setFileAside gives the file's new path, or nullopt when the file could not be moved.
    const std::optional<std::string> kept = setFileAside(path, error.problem);
    load.notice = "The application rules could not be read: " + fileNameOf(path) + ": " +
                  error.reason + "; " +
                  (kept ? "the old file is now " + fileNameOf(*kept)
                        : "it could not be moved aside and is still " + path);
    return load;
  }
  load.read = true;
  int leftOut = 0;
  if (const PlistValue* list = root.find("applications")) {
    for (const PlistValue& entry : list->items) {
      std::optional<ApplicationRule> rule = ruleOf(entry);
      // A repeated match is not counted as left out: the later entry replaces the earlier one.
      if (rule && !rules.bind(rule->match, rule->profile)) rule.reset();
      if (!rule) ++leftOut;
    }
    // An "applications" value that is not an array has no items to walk and counts as one left-out
    // entry.
    if (list->kind != PlistValue::Kind::kArray) ++leftOut;
  }
  if (const PlistValue* other = root.find("otherApplications")) {
    // A non-integer or out-of-range value is counted as left out, while a missing key keeps the
    // default of 0.
    if (other->kind == PlistValue::Kind::kInteger && other->integer >= 0 &&
        other->integer <= kProfiles) {
      rules.otherApplications = static_cast<int>(other->integer);
    } else {
      ++leftOut;
    }
  }
  if (leftOut > 0) {
    // For example, "applications.plist: 2 entries make no sense ... were left out". `read` stays
    // true, so the rules that passed still apply.
    load.notice = fileNameOf(path) + ": " + std::to_string(leftOut) +
                  (leftOut == 1 ? " entry makes" : " entries make") +
                  " no sense (a match must be text, a profile 1 to 5) and " +
                  (leftOut == 1 ? "was" : "were") + " left out";
  }
  return load;
}

bool saveApplicationRules(const std::string& path, const ApplicationRules& rules,
                          std::string& error, FileWriter& writer) {
  // The rules are written in their current order, and otherApplications is always written, even
  // when it is 0.
  PlistValue list;
  list.kind = PlistValue::Kind::kArray;
  for (const ApplicationRule& rule : rules.applications) {
    PlistValue entry;
    entry.kind = PlistValue::Kind::kDict;
    entry.entries.emplace_back("match", PlistValue::ofText(rule.match));
    entry.entries.emplace_back("profile", PlistValue::ofInteger(rule.profile));
    list.items.push_back(std::move(entry));
  }
  PlistValue root;
  root.kind = PlistValue::Kind::kDict;
  root.entries.emplace_back("applications", std::move(list));
  root.entries.emplace_back("otherApplications", PlistValue::ofInteger(rules.otherApplications));
  return writeXmlPlistTree(path, root, writer, error);
}

}  // namespace velt
