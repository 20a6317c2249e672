#pragma once

#include <memory>

#include "device/hid_host.h"

namespace velt {

// Hot-plug notifications for hidraw nodes from a udev monitor (subsystem "hidraw"):
// each change names the node ("/dev/hidraw3") as hidapi's paths do. nullptr where
// udev cannot be used.
std::unique_ptr<HidWatch> makeUdevHidrawWatch();

}  // namespace velt
