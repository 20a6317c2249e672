/*
 * Starts a command with posix_spawnp, with standard input from /dev/null and standard output and
 * error sent to files in the given folder. It then polls waitpid without blocking until the child
 * ends or its time runs out, and kills it in that case. The environment it hands over is the
 * caller's entries, then an ASAN_OPTIONS entry, then this process's own variables. Afterwards the
 * output files are read back into the returned ChildRun.
 */
#include "tests/kernel/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace velt::test {
namespace {

// Joins the arguments with single spaces, for the message about a child that overran its time.
std::string commandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& arg : argv) line += (line.empty() ? "" : " ") + arg;
  return line;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const std::string& folder,
                  const std::vector<std::string>& environment, std::chrono::seconds timeout) {
  const std::string outFile = folder + "child.out", errFile = folder + "child.err";
  std::vector<char*> args, env;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Under AddressSanitizer the preload library is loaded before ASan's runtime.
  const char* asan = ::getenv("ASAN_OPTIONS");
  // Keeps any ASAN_OPTIONS already set, adding a colon only when they are non-empty: unset gives
  // "ASAN_OPTIONS=verify_asan_link_order=0", and "a=1" gives
  // "ASAN_OPTIONS=a=1:verify_asan_link_order=0".
  const std::string asanOptions = std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                  (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
  // The first of a name counts: the caller's settings, then this process's.
  for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(const_cast<char*>(asanOptions.c_str()));
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawnp returns an error number instead of setting errno, so that number is what strerror
  // is given.
  const int spawned = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&files);
  ChildRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    // Stops once the child is reaped, or on any waitpid error but an interrupted call; a result of
    // 0 means it is still running.
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << commandLine(argv) << " did not end within " << timeout.count() << " s";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal, the SIGKILL above included, gets -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readBytes(outFile);
  run.err = readBytes(errFile);
  return run;
}

}  // namespace velt::test
