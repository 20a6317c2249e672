#pragma once

#include <string>

namespace velt {

// The file name of the executable a process runs ("gameone"): the target of
// /proc/PID/exe, else the kernel's short name in /proc/PID/comm (another user's process
// hides its exe link). Empty for a pid of 0 or less or a process that is gone.
std::string executableOfProcess(long pid, const std::string& procRoot = "/proc");

}  // namespace velt
