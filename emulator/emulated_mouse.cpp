/*
 * Makes the emulated mouse the process-wide HID host, with its faults taken from the environment,
 * and pulls or plugs its cable by rewriting the shared state.
 */
#include "emulator/emulated_mouse.h"

#include <cstdlib>

#include "emulator/emulated_hid_host.h"

namespace velt {

bool installEmulatedMouse(const std::string& dir, std::string& error) {
  FaultList faults;
  const char* list = std::getenv(kFaultsVariable);
  // An unset variable means no faults, and a bad list fails before the folder is opened, so the
  // installed host stays as it was.
  if (list && !parseFaultList(list, faults, error)) return false;
  std::unique_ptr<StateDir> state = StateDir::open(dir, error);
  if (!state) return false;
  setHidHost(std::make_unique<EmulatedHidHost>(std::move(state), std::move(faults)));
  return true;
}

bool setEmulatedMousePlugged(const std::string& dir, bool plugged, std::string& error) {
  std::unique_ptr<StateDir> state = StateDir::open(dir, error);
  if (!state) return false;
  // The change is made through a transaction on the shared state file, so other processes see the
  // new cable state.
  if (!state->transact([&](MouseState& mouse) {
        mouse.unplugged = !plugged;
        return true;
      })) {
    error = "cannot write the emulated mouse's state in " + dir;
    return false;
  }
  return true;
}

}  // namespace velt
