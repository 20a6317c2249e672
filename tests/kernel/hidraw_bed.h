#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "emulator/mouse_state.h"

// A fake kernel for the real HID path: a umockdev test bed holding the sysfs tree and
// /dev/hidraw nodes of emulated VELT mice, answering the hidraw ioctls from their state
// folders. Everything above the kernel's interface is the real thing: hidapi's hidraw
// backend, libudev, our sysfs reading, veltctl in a process of its own.
//
// The process must run with libumockdev-preload.so.0 preloaded (ctest does so); child
// processes inherit the preload and UMOCKDEV_DIR and reach the same bed, whose
// handler thread in this process answers their ioctls.
//
// Each mouse is a USB device on a port ("1-2", "3-1.4") of its own bus, with three USB
// interfaces in normal mode (boot mouse, keyboard, vendor), each a HID device with a
// hidraw child; in bootloader mode one vendor interface. Only the vendor interface's
// node takes feature reports; the others answer their descriptors and refuse feature
// ioctls with EPIPE, as a stalled control request does. A device that leaves the bus
// (unplugged, or restarting into its other mode) sends "remove" uevents, children
// first, and every ioctl on a node still open from it answers ENODEV; one that comes
// (back) gets new node names and device numbers and sends "add" uevents.

struct _UMockdevTestbed;
struct _UMockdevIoctlClient;

namespace velt {
class EmulatedHidHost;
class StateDir;
}  // namespace velt

namespace velt::test {

class HidrawBed;

// One emulated mouse of the bed, its state in a folder that `veltctl --emulate` can
// open too.
class HidrawMouse {
 public:
  // Plugs the mouse into USB port `port` ("BUS-PORT[.PORT...]"); it shows in the mode
  // its state is in (nothing while it restarts, until it is back). A plugged mouse is
  // unplugged first.
  void plug(const std::string& port);
  // Pulls the cable: the device leaves the bus, open nodes answer ENODEV.
  void unplug();
  // Pulls the cable as the vendor interface takes its `transfers`-th feature transfer
  // from now on (set or get, counted from 1): that transfer already finds the mouse
  // gone.
  void unplugAtTransfer(long transfers);

  bool plugged() const;
  std::string port() const;
  // The product ID the bed shows on the bus, 0 when none.
  uint16_t shownProduct() const;
  // The hidraw nodes of the device now on the bus, by interface number, and the one
  // of its vendor interface; empty when none.
  std::vector<std::string> nodes() const;
  std::string vendorNode() const;
  // Feature transfers the vendor interfaces have taken (set and get) since plugged.
  long transfers() const;
  // Every arrival on the bus since the mouse was added, in order: the product and the
  // vendor interface's node.
  struct Arrival {
    uint16_t product = 0;
    std::string vendorNode;
    bool operator==(const Arrival&) const = default;
  };
  std::vector<Arrival> arrivals() const;

  // The emulated mouse's state folder.
  const std::string& stateDir() const { return stateDirPath_; }
  // Runs `change` on the mouse's state as the mouse itself would (its profile button,
  // a firmware it runs); the state is written back when it changed.
  bool changeState(const std::function<bool(MouseState& state)>& change);
  MouseState state();

  struct Node;  // a hidraw node of the mouse, kept by the bed

 private:
  friend class HidrawBed;
  HidrawMouse(HidrawBed& bed, std::string stateDir);
  void setCable(bool plugged);
  void pullCableLocked();

  HidrawBed& bed_;
  std::string stateDirPath_;
  std::unique_ptr<EmulatedHidHost> host_;  // the transfers and discoveries
  std::unique_ptr<StateDir> dir_;          // the state, read and changed directly
  // Below: guarded by the bed's mutex.
  std::string port_;
  uint16_t shown_ = 0;
  std::vector<std::string> syspaths_;  // the device on the bus, parents first
  std::vector<Node*> nodes_;
  long transfers_ = 0;
  long unplugAt_ = -1;
  std::vector<Arrival> arrivals_;
  std::chrono::milliseconds restartWaited_{0};  // with a restart waiting for its status read
};

class HidrawBed {
 public:
  HidrawBed();
  ~HidrawBed();
  HidrawBed(const HidrawBed&) = delete;
  HidrawBed& operator=(const HidrawBed&) = delete;

  // Why this process cannot run the bed (the preload library is not loaded, or the
  // bed could not be set up), empty when it can: a test skips with the reason.
  static std::string unavailableReason();

  // A mouse whose state lives in `stateDir` (created with its parents), unplugged.
  HidrawMouse& addMouse(const std::string& stateDir);

  // The test bed's root, which the preload puts in place of /sys and /dev.
  std::string root() const;

  // Sets the mode and owner of `node` ("/dev/hidraw2") as a udev rule would.
  bool setNodeAccess(const std::string& node, mode_t mode, uid_t owner, gid_t group);

  // Waits up to `timeout` until `done` holds, checked after every look at the mice.
  bool waitUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20));

 private:
  friend class HidrawMouse;
  friend struct IoctlEntry;  // the handler thread's way in

  // Shows `product`'s device on `mouse`'s port, or none for 0, replacing what was there.
  void showLocked(HidrawMouse& mouse, uint16_t product);
  void removeLocked(HidrawMouse& mouse);
  void addLocked(HidrawMouse& mouse, uint16_t product);
  std::string usbRootLocked(unsigned bus);
  // Every 20 ms: shows each plugged mouse as its state says it is on the bus now.
  void follow();
  void lookAtMice();
  // The handler thread's answer to one ioctl on `node`.
  void answer(HidrawMouse::Node& node, _UMockdevIoctlClient* client);
  // A feature transfer on a vendor node: the byte count, or -errno.
  long transfer(HidrawMouse::Node& node, bool isSet, uint8_t* data, size_t length);

  _UMockdevTestbed* testbed_ = nullptr;
  std::string root_;
  mutable std::recursive_mutex mutex_;  // the testbed, the mice's bus state, the nodes
  std::deque<std::unique_ptr<HidrawMouse>> mice_;
  std::deque<std::unique_ptr<HidrawMouse::Node>> nodes_;  // kept: clients may hold them
  std::vector<std::string> usbRoots_;                     // "usbN" made so far
  int nextHidraw_ = 0;
  int nextHidDevice_ = 1;
  int nextDevnum_ = 2;
  std::condition_variable_any looked_;
  long looks_ = 0;
  bool stopping_ = false;
  std::thread follower_;
};

}  // namespace velt::test
