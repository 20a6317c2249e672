// The application rules file: what it keeps, what it refuses, and what it never loses.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/application_rules.h"
#include "tests/support/temp_folder.h"

namespace velt {
namespace {

// Each test gets its own TempFolder member; path() names applications.plist inside it, and load()
// reads that file into the rules it is given.
class ApplicationRulesFile : public ::testing::Test {
 protected:
  std::string path() const { return folder.file("applications.plist"); }
  ApplicationRulesLoad load(ApplicationRules& rules) { return loadApplicationRules(path(), rules); }
  // directory_iterator does not recurse, so this lists only the folder's own entries; it counts
  // what a failed load left behind.
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }
  test::TempFolder folder;
};

// Equality checks all three bindings and otherApplications after the round trip; matchesOf(3) must
// give both names bound to 3 and leave out the one bound to 5.
TEST_F(ApplicationRulesFile, RulesSurviveAWriteAndARead) {
  ApplicationRules rules;
  ASSERT_TRUE(rules.bind("gameone", 3));
  ASSERT_TRUE(rules.bind("org.example.Shooter", 5));
  ASSERT_TRUE(rules.bind("steam_app_570", 3));
  rules.otherApplications = 1;
  std::string error;
  ASSERT_TRUE(saveApplicationRules(path(), rules, error)) << error;

  ApplicationRules read;
  const ApplicationRulesLoad loaded = load(read);
  EXPECT_TRUE(loaded.read);
  EXPECT_EQ(loaded.notice, "");
  EXPECT_EQ(read, rules);
  EXPECT_EQ(read.matchesOf(3), (std::vector<std::string>{"gameone", "steam_app_570"}));
  const std::string text = test::readBytes(path());
  // The raw text pins the file's form: a profile is written as an integer element, not as a
  // string, three tabs deep.
  EXPECT_NE(text.find("<key>profile</key>\n\t\t\t<integer>3</integer>"), std::string::npos)
      << "profiles are integers in the file:\n"
      << text;
}

// A missing file counts as a good read with no notice, and it still clears what the rules held
// before, here the stale binding.
TEST_F(ApplicationRulesFile, NoFileIsNoRules) {
  ApplicationRules rules;
  rules.bind("stale", 2);
  const ApplicationRulesLoad loaded = load(rules);
  EXPECT_TRUE(loaded.read);
  EXPECT_EQ(loaded.notice, "");
  EXPECT_EQ(rules, ApplicationRules{});
}

// Names match without regard to case: the second bind replaces the first, keeping the newer
// spelling and profile. An empty name and profiles 0 and 6 are refused, and unbind takes any case
// but reports false once nothing is left to remove.
TEST_F(ApplicationRulesFile, ABindingMovesAnApplicationAndCaseDoesNotMakeASecond) {
  ApplicationRules rules;
  rules.bind("GameOne", 2);
  rules.bind("gameone", 4);
  EXPECT_EQ(rules.applications, (std::vector<ApplicationRule>{{"gameone", 4}}));
  EXPECT_FALSE(rules.bind("", 1));
  EXPECT_FALSE(rules.bind("x", 0));
  EXPECT_FALSE(rules.bind("x", 6));
  EXPECT_TRUE(rules.unbind("GAMEONE"));
  EXPECT_FALSE(rules.unbind("gameone"));
  EXPECT_TRUE(rules.applications.empty());
}

// The notice counts five: four bad array items (an empty match, profile 9, a profile given as a
// string, and a bare string) and otherApplications 7, which falls back to 0.
TEST_F(ApplicationRulesFile, EntriesThatMakeNoSenseAreLeftOutAndSaid) {
  test::writeBytes(path(), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>applications</key><array>
  <dict><key>match</key><string>good</string><key>profile</key><integer>2</integer></dict>
  <dict><key>match</key><string></string><key>profile</key><integer>2</integer></dict>
  <dict><key>match</key><string>far</string><key>profile</key><integer>9</integer></dict>
  <dict><key>match</key><string>text</string><key>profile</key><string>3</string></dict>
  <string>not a rule</string>
</array>
<key>otherApplications</key><integer>7</integer>
</dict></plist>)");
  ApplicationRules rules;
  const ApplicationRulesLoad loaded = load(rules);
  EXPECT_TRUE(loaded.read);
  EXPECT_EQ(rules.applications, (std::vector<ApplicationRule>{{"good", 2}}));
  EXPECT_EQ(rules.otherApplications, 0);
  EXPECT_EQ(loaded.notice,
            "applications.plist: 5 entries make no sense (a match must be text, a profile 1 to "
            "5) and were left out");
  EXPECT_TRUE(std::filesystem::exists(path())) << "a readable file stays where it is";
}

// The truncated plist cannot be parsed, so the load reports not read, leaves the rules empty and
// renames the file with a .corrupt- suffix. A count of 2 shows that nothing else was created or
// removed; the second load finds no file, reads cleanly and does not repeat the notice.
TEST_F(ApplicationRulesFile, AnUnreadableFileIsSetAsideOnceAndNothingElseIsTouched) {
  test::writeBytes(path(), "<plist><dict><key>applications</key>");
  test::writeBytes(folder.file("mine.txt"), "the user's");
  ApplicationRules rules;
  const ApplicationRulesLoad loaded = load(rules);
  EXPECT_FALSE(loaded.read);
  EXPECT_EQ(rules, ApplicationRules{});
  EXPECT_NE(loaded.notice.find("The application rules could not be read: applications.plist: "),
            std::string::npos)
      << loaded.notice;
  EXPECT_NE(loaded.notice.find("the old file is now applications.plist.corrupt-"),
            std::string::npos)
      << loaded.notice;
  EXPECT_FALSE(std::filesystem::exists(path()));
  EXPECT_EQ(filesInFolder().size(), 2u) << "the set-aside file and the user's own";

  const ApplicationRulesLoad again = load(rules);
  EXPECT_TRUE(again.read);
  EXPECT_EQ(again.notice, "") << "told once";
}

}  // namespace
}  // namespace velt
