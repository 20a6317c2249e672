/*
 * Finds a process's executable file name by reading its exe link under procRoot and trimming a "
 * (deleted)" suffix, falling back to the comm file when the link cannot be read.
 */
#include "config_app/focus/process_executable.h"

#include <unistd.h>

#include <fstream>
#include <string_view>

namespace velt {

std::string executableOfProcess(long pid, const std::string& procRoot) {
  if (pid <= 0) return "";
  std::string folder = procRoot + "/" + std::to_string(pid) + "/";
  char target[4096];
  // One byte is held back and the returned length builds the string, because readlink does not end
  // the text with a null.
  ssize_t length = readlink((folder + "exe").c_str(), target, sizeof target - 1);
  if (length > 0) {
    std::string path(target, static_cast<size_t>(length));
    // A file replaced or removed while it runs (an update) is still the program.
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.ends_with(kDeleted))
      path.resize(path.size() - kDeleted.size());
    return path.substr(path.find_last_of('/') + 1);
  }
  std::ifstream comm(folder + "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

}  // namespace velt
