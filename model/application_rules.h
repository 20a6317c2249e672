#pragma once

#include <string>
#include <vector>

#include "base/file_writer.h"

namespace velt {

// Which profile the mouse switches to when an application takes the focus, kept in
// "applications.plist" in the VELTPLUS folder, beside Profiles and Macros:
//   "applications"       an array of dictionaries {"match": text, "profile": 1..5}
//   "otherApplications"  0..5, the profile for every other application; 0 leaves the
//                        mouse as it is
struct ApplicationRule {
  std::string match;  // compared without regard to case with the window's names
  int profile = 1;    // 1..5
  bool operator==(const ApplicationRule&) const = default;
};

struct ApplicationRules {
  std::vector<ApplicationRule> applications;
  int otherApplications = 0;
  bool operator==(const ApplicationRules&) const = default;

  // The rules bound to profile 1..5, in file order.
  std::vector<std::string> matchesOf(int profile) const;
  // Binds `match` to `profile`, taking it from any other profile it was bound to;
  // false for an empty match or a profile outside 1..5.
  bool bind(const std::string& match, int profile);
  // Removes the rule for `match` (without regard to case); whether there was one.
  bool unbind(const std::string& match);
};

// "<home>/Corvel/VELTPLUS/applications.plist".
std::string applicationRulesPath();

// How reading the rules went.
struct ApplicationRulesLoad {
  bool read = false;   // the file was read (or there was none: no rules)
  std::string notice;  // what to tell the user once, empty when nothing
};

// Reads the rules from `path`. A missing file is no rules. A file that is there but
// cannot be read is set aside like a profile file and `notice` says so; entries that
// make no sense (no match, a profile outside 1..5) are left out and said.
ApplicationRulesLoad loadApplicationRules(const std::string& path, ApplicationRules& rules);

// Writes the rules to `path` through the file writer (whole or not at all).
bool saveApplicationRules(const std::string& path, const ApplicationRules& rules,
                          std::string& error, FileWriter& writer = systemFileWriter());

}  // namespace velt
