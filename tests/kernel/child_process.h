#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velt::test {

struct ChildRun {
  int status = -1;  // the exit status; -1 when it was killed or could not start
  std::string out;
  std::string err;
};

// Runs `argv` (argv[0] a path, or a name looked up in PATH) as a process of its own,
// with this process's environment (the preload and UMOCKDEV_DIR included) plus
// `environment` ("NAME=VALUE"), nothing on its standard input, and its output kept in
// files of `folder`. This thread waits, so the test bed's handler thread is what
// answers the child's ioctls. A child still running after `timeout` is killed and
// the test fails, naming it.
ChildRun runChild(const std::vector<std::string>& argv, const std::string& folder,
                  const std::vector<std::string>& environment = {},
                  std::chrono::seconds timeout = std::chrono::seconds(60));

}  // namespace velt::test
