/*
 * Builds the list of installed applications a rule can be made for. xdgDataFolders gives the data
 * folders in priority order. installedApplications walks each folder's applications/ directory,
 * reads each .desktop file's [Desktop Entry] keys through desktopEntry, and turns each entry it
 * keeps into a name and a match key through installedMatch. A set of ids seen so far lets an
 * earlier folder's file name hide the same name in a later folder, so folder order decides. The
 * result is sorted by name.
 */
#include "config_app/focus/installed_applications.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

namespace velt {
namespace {

namespace fs = std::filesystem;

// Desktop entries are small; one larger than this is not one.
constexpr std::uintmax_t kMaxEntryBytes = 256 * 1024;

// Empty pieces are kept: "a::b" gives "a", "", "b", and an empty text gives one empty piece, so
// callers drop empty ones themselves.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The keys of the [Desktop Entry] group, unlocalised.
std::map<std::string, std::string> desktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::error_code error;
  // file_size returns (uintmax_t)-1 on error, so a size that cannot be read also counts as too
  // large; the empty map this gives is then rejected by installedApplications because its Type is
  // not Application.
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kMaxEntryBytes) return keys;
  std::ifstream in(file);
  std::string line;
  bool inEntry = false;
  while (std::getline(in, line)) {
    // Drops a carriage return so that CRLF files still match "[Desktop Entry]" exactly and carry
    // no CR in their values.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // Every group header resets inEntry, so keys under a later group such as a desktop action
      // are skipped.
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    const size_t equals = line.find('=');
    if (!inEntry || equals == std::string::npos) continue;
    // Spaces around '=' are trimmed, so "Name = Files" gives key "Name" and value "Files";
    // localised keys like "Name[de]" stay separate keys and are never read as "Name".
    std::string key = line.substr(0, equals);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    std::string value = line.substr(equals + 1);
    value.erase(0, value.find_first_not_of(' '));
    // emplace keeps the first value of a key that appears twice.
    keys.emplace(key, value);
  }
  return keys;
}

// The program an Exec line runs: its first word, or the quoted path it starts with.
std::string programOf(const std::string& exec) {
  // A quoted Exec takes the text between its first two quotes, an unquoted one everything before
  // the first space: "\"/opt/My App/run\" %u" gives "/opt/My App/run", then filename() gives
  // "run".
  const std::string program = !exec.empty() && exec.front() == '"'
                                  ? exec.substr(1, exec.find('"', 1) - 1)
                                  : exec.substr(0, exec.find(' '));
  return fs::path(program).filename().string();
}

}  // namespace

// Id "org.gnome.Nautilus" with no StartupWMClass has two dots and is returned as is; id "gameone"
// with Exec "/usr/bin/gameone --x" gives "gameone"; an empty Exec gives back the id.
std::string installedMatch(const std::string& desktopId, const std::string& startupWmClass,
                           const std::string& exec) {
  if (!startupWmClass.empty()) return startupWmClass;
  if (std::count(desktopId.begin(), desktopId.end(), '.') >= 2) return desktopId;
  const std::string program = programOf(exec);
  return program.empty() ? desktopId : program;
}

std::vector<InstalledApplication> installedApplications(
    const std::vector<std::string>& dataFolders) {
  std::vector<InstalledApplication> found;
  std::set<std::string> seenIds;
  for (const std::string& folder : dataFolders) {
    std::error_code error;
    fs::directory_iterator entries(fs::path(folder) / "applications", error);
    if (error) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : entries)
      if (entry.path().extension() == ".desktop") files.push_back(entry.path());
    for (const fs::path& file : files) {
      const std::string id = file.stem().string();
      if (!seenIds.insert(id).second) continue;  // hidden by an earlier folder's entry
      std::map<std::string, std::string> keys = desktopEntry(file);
      // operator[] reads a missing key as empty, so an entry with no Type is dropped while one
      // with no NoDisplay or Hidden is kept.
      if (keys["Type"] != "Application" || keys["NoDisplay"] == "true" ||
          keys["Hidden"] == "true" || keys["Name"].empty()) {
        continue;
      }
      found.push_back({keys["Name"], installedMatch(id, keys["StartupWMClass"], keys["Exec"])});
    }
  }
  // Plain byte comparison, so names starting in uppercase sort before lowercase ones.
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return found;
}

// With XDG_DATA_HOME and HOME both unset or empty no user folder is added; otherwise the user
// folder comes first so its entries hide system ones.
std::vector<std::string> xdgDataFolders() {
  std::vector<std::string> folders;
  const char* home = std::getenv("XDG_DATA_HOME");
  const char* user = std::getenv("HOME");
  if (home && *home) {
    folders.push_back(home);
  } else if (user && *user) {
    folders.push_back(std::string(user) + "/.local/share");
  }
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // An unset or empty XDG_DATA_DIRS falls back to the two standard system folders.
  for (const std::string& dir : split(dirs && *dirs ? dirs : "/usr/local/share:/usr/share", ':'))
    if (!dir.empty()) folders.push_back(dir);
  return folders;
}

}  // namespace velt
