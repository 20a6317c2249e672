// Commands that act on the emulated mouse itself, as a hand on its cable would.
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "emulator/emulated_mouse.h"

namespace velt {
namespace {

int setPlugged(CommandContext& context, const char* name, bool plugged) {
  if (!context.args.empty()) return usageError(context, std::string(name) + " takes no arguments");
  if (context.emulateDir.empty()) {
    return usageError(context,
                      std::string(name) + " acts only on the emulated mouse (--emulate DIR)");
  }
  std::string error;
  if (!setEmulatedMousePlugged(context.emulateDir, plugged, error)) {
    context.err << name << ": " << error << "\n";
    return kExitUsage;
  }
  return kExitOk;
}

}  // namespace

int runUnplug(CommandContext& context) {
  return setPlugged(context, "unplug", false);
}

int runPlug(CommandContext& context) {
  return setPlugged(context, "plug", true);
}

}  // namespace velt
