#pragma once

#include <string>
#include <vector>

namespace velt {

// An application the desktop has installed, from its desktop entry.
struct InstalledApplication {
  std::string name;   // "Name", as menus show it
  std::string match;  // what a rule matches it by (installedMatch)
  bool operator==(const InstalledApplication&) const = default;
};

// The desktop entries in `applications/` below each folder (XDG_DATA_HOME first, then
// XDG_DATA_DIRS), a file name found earlier hiding later ones, as the XDG menu does;
// entries of Type=Application that are not NoDisplay or Hidden, sorted by name.
std::vector<InstalledApplication> installedApplications(
    const std::vector<std::string>& dataFolders);
// XDG_DATA_HOME (or ~/.local/share) and XDG_DATA_DIRS (or /usr/local/share:/usr/share).
std::vector<std::string> xdgDataFolders();

// What a rule matches a desktop entry by: its StartupWMClass (the X11 class its windows
// carry); else its desktop file id when that is a reverse domain name (Wayland app ids
// are); else the file name of the program its Exec runs.
std::string installedMatch(const std::string& desktopId, const std::string& startupWmClass,
                           const std::string& exec);

}  // namespace velt
