/*
 * Builds a HidWatch on a udev netlink monitor filtered to the hidraw subsystem.
 * makeUdevHidrawWatch creates the context and the monitor and enables receiving; if any step
 * fails, it releases what it made and returns nullptr. UdevHidrawWatch then owns both objects and
 * unrefs them on destruction. readChanges turns queued add and remove events into HidChange
 * entries keyed by device node.
 */
#include "device/hidraw_watch.h"

#include <libudev.h>

#include <cstring>
#include <string>
#include <vector>

namespace velt {
namespace {

class UdevHidrawWatch : public HidWatch {
 public:
  UdevHidrawWatch(udev* context, udev_monitor* monitor) : udev_(context), monitor_(monitor) {}
  ~UdevHidrawWatch() override {
    udev_monitor_unref(monitor_);
    udev_unref(udev_);
  }

  int fd() const override { return udev_monitor_get_fd(monitor_); }

  std::vector<HidChange> readChanges() override {
    std::vector<HidChange> changes;
    // The monitor's socket is non-blocking: this drains what is queued and returns.
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
      const char* action = udev_device_get_action(device);
      const char* node = udev_device_get_devnode(device);
      // Events without an action or a node, and actions other than add and remove, produce no
      // change, but each received device is still unreffed.
      if (action && node) {
        if (std::strcmp(action, "add") == 0) {
          changes.push_back({HidChange::Kind::kAdded, node});
        } else if (std::strcmp(action, "remove") == 0) {
          changes.push_back({HidChange::Kind::kRemoved, node});
        }
      }
      udev_device_unref(device);
    }
    return changes;
  }

 private:
  udev* udev_;
  udev_monitor* monitor_;
};

}  // namespace

std::unique_ptr<HidWatch> makeUdevHidrawWatch() {
  udev* context = udev_new();
  if (!context) return nullptr;
  udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
  if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor) < 0) {
    if (monitor) udev_monitor_unref(monitor);
    udev_unref(context);
    return nullptr;
  }
  return std::make_unique<UdevHidrawWatch>(context, monitor);
}

}  // namespace velt
