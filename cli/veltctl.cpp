/*
 * Runs one veltctl invocation. The global options in front of the subcommand are read first, and
 * --help or --version answer at once; then the subcommand is found in the table and run with the
 * arguments after its name. With --emulate, the emulated mouse is installed before the command and
 * the HID host reset after it; the device is closed after every command. Each failure before the
 * command runs gives kExitUsage and one line on err.
 */
#include "cli/veltctl.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "device/hid_device.h"
#include "emulator/emulated_mouse.h"
#include "velt_release.h"

namespace velt {
namespace {

struct GlobalOptions {
  std::string emulateDir;
  bool help = false;
  bool version = false;
};

void printHelp(std::ostream& out) {
  out << "usage: veltctl [--emulate DIR] COMMAND [ARGS]\n"
         "       veltctl --help | --version\n\n"
         "  --emulate DIR  talk to the emulated mouse kept in DIR instead of a real one\n\n";
  auto synopsis = [](const Command& command) {
    return std::string(command.name) + " " + command.usage;
  };
  // Pads each synopsis to the longest plus two spaces so the summaries line up: the longest,
  // "apply [--profiles DIR] [--current N]", is 36 characters, so "switch N" (8) is padded to 38.
  size_t width = 0;
  for (const Command& command : commandTable()) width = std::max(width, synopsis(command).size());
  for (const Command& command : commandTable()) {
    std::string line = synopsis(command);
    line.resize(width + 2, ' ');
    out << "  " << line << command.summary << "\n";
  }
}

// Reads the global options in front of the subcommand; `next` ends on its name.
bool parseGlobalOptions(CommandContext& context, int argc, const char* const* argv, int& next,
                        GlobalOptions& options) {
  // An argument counts as an option while it starts with "-", so a lone "-" is an unknown option.
  // A subcommand's own options come after its name and never reach this loop.
  for (next = 1; next < argc && std::string_view(argv[next]).starts_with("-"); ++next) {
    const std::string_view option = argv[next];
    if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--emulate" && next + 1 < argc && argv[next + 1][0] != '\0') {
      options.emulateDir = argv[++next];
    } else if (option == "--emulate") {
      usageError(context, "--emulate needs a folder");
      return false;
    } else {
      usageError(context, "unknown option " + std::string(option));
      return false;
    }
  }
  return true;
}

const Command* findCommand(std::string_view name) {
  for (const Command& command : commandTable()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

int runCommand(const Command& command, CommandContext& context, const std::string& emulateDir) {
  if (!emulateDir.empty()) {
    std::string error;
    if (!installEmulatedMouse(emulateDir, error)) {
      context.err << error << "\n";
      return kExitUsage;
    }
  }
  const int status = command.run(context);
  Close_device();
  // Only an emulated run resets the HID host, and only after the device was closed above.
  if (!emulateDir.empty()) setHidHost(nullptr);
  return status;
}

}  // namespace

int runVeltctl(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               std::istream* in, bool outIsTerminal) {
  // The arguments and the emulation folder stay empty here; both are filled in only once a known
  // command is found.
  CommandContext context{{}, out, err, in, outIsTerminal, {}};
  GlobalOptions options;
  int next = 1;
  if (!parseGlobalOptions(context, argc, argv, next, options)) return kExitUsage;
  // --help wins over --version and over any command that follows it.
  if (options.help) {
    printHelp(out);
    return kExitOk;
  }
  if (options.version) {
    out << "veltctl " << kVeltVersion << "\n";
    return kExitOk;
  }
  if (next >= argc) return usageError(context, "no command given");
  const Command* command = findCommand(argv[next]);
  if (!command) return usageError(context, "unknown command " + std::string(argv[next]));
  // The subcommand gets everything after its name, including its options.
  context.args.assign(argv + next + 1, argv + argc);
  context.emulateDir = options.emulateDir;
  return runCommand(*command, context, options.emulateDir);
}

}  // namespace velt
