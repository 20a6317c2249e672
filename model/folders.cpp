/*
 * Builds the paths of the VELTPLUS folders under the user's home and maps profile numbers 1..5 to
 * their file names and device slots.
 */
#include "model/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace velt {
namespace {

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset. With no user database entry either, home is "" and the paths
  // start at "/Corvel".
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

std::string veltplusFolder() {
  return homeFolder() + "/Corvel/VELTPLUS/";
}

std::string profileFolder() {
  return veltplusFolder() + "Profiles/";
}

std::string macroFolder() {
  return veltplusFolder() + "Macros/";
}

std::string profileFileName(int profile) {
  return "default" + std::to_string(profile) + ".plist";
}

bool isProfileFileName(const std::string& fileName) {
  for (int profile = 1; profile <= 5; ++profile) {
    if (fileName == profileFileName(profile)) return true;
  }
  return false;
}

int profileSlot(int profile) {
  // Profile 5 lives in slot 0 and profiles 1..4 in their own slots; any other number is returned
  // unchanged.
  return profile == 5 ? 0 : profile;
}

}  // namespace velt
