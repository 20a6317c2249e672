/*
 * Implements HidHost over an emulated mouse whose state lives in a StateDir. enumerate shows at
 * most one interface, for whichever product the state presents, and open hands out
 * EmulatedConnections that route each report back into setReport or getReport. Both pass through
 * beginTransfer, which counts transfers and applies the FaultList: unplugging after a number of
 * transfers, dropping numbered sets or gets, latency, and a run of busy replies after a set that
 * is followed by a handshake. Counters and busyLeft_ are guarded by mutex_, while the mouse state
 * changes only inside dir_->transact.
 */
#include "emulator/emulated_hid_host.h"

#include <chrono>

#include "base/clock.h"
#include "device/hid_device.h"
#include "emulator/mouse_firmware.h"

namespace velt {
namespace {

// Where the emulated mouse sits among the host's HID interfaces.
constexpr uint32_t kLocationId = 0x00100000;

class EmulatedConnection : public HidConnection {
 public:
  EmulatedConnection(EmulatedHidHost& host, uint16_t productId)
      : host_(host), productId_(productId) {}
  int setFeatureReport(const uint8_t* data, size_t length) override {
    return host_.setReport(productId_, data, length);
  }
  int getFeatureReport(uint8_t* data, size_t& length) override {
    return host_.getReport(productId_, data, length);
  }
  int close() override { return 0; }

 private:
  EmulatedHidHost& host_;
  const uint16_t productId_;
};

}  // namespace

// present starts at 0 and stays 0 unless the callback sets it; enumerate and failure treat 0 as no
// mouse on the bus.
uint16_t productShown(StateDir& dir) {
  uint16_t present = 0;
  dir.transact([&](MouseState& state) {
    present = presentProduct(state);
    return false;  // a look, not a change
  });
  return present;
}

std::string emulatedMousePath(const std::string& dir, uint16_t productId) {
  // For example, dir "/tmp/m" with the bootloader ID gives "emulated:/tmp/m#bootloader"; any other
  // product ID gives the "#normal" suffix.
  return "emulated:" + dir + (productId == kBootloaderProductId ? "#bootloader" : "#normal");
}

EmulatedHidHost::EmulatedHidHost(std::unique_ptr<StateDir> dir, FaultList faults)
    : dir_(std::move(dir)), faults_(std::move(faults)) {}

std::string EmulatedHidHost::pathOf(uint16_t productId) const {
  return emulatedMousePath(dir_->path(), productId);
}

bool EmulatedHidHost::unplugged() const {
  // A negative unplugAfter disables the fault. With unplugAfter 3, transfers one to three go
  // through, and from then on the fourth transfer and every enumerate see no mouse; with 0, the
  // mouse is unplugged from the start.
  return faults_.unplugAfter >= 0 && transfers_ >= faults_.unplugAfter;
}

std::optional<std::vector<HidDeviceInfo>> EmulatedHidHost::enumerate() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // An unplugged mouse yields an empty list, not nullopt: the HID system works but shows no
    // mouse.
    if (unplugged()) return std::vector<HidDeviceInfo>{};
  }
  uint16_t product = 0;
  dir_->transact([&](MouseState& state) {
    passDiscovery(state);
    product = presentProduct(state);
    return true;
  });
  std::vector<HidDeviceInfo> devices;
  // The interface number is 1, and carriesFeatureReports keeps its default of true, so discovery
  // takes this interface.
  if (product != 0) devices.push_back({kVeltVendorId, product, kLocationId, pathOf(product), 1});
  return devices;
}

std::unique_ptr<HidConnection> EmulatedHidHost::open(const HidDeviceInfo& device,
                                                     std::string& error) {
  // The path must be the one pathOf gives for the requested product; any other path fails with a
  // one-line reason.
  if (device.path != pathOf(device.productId)) {
    error = "no emulated mouse at " + device.path;
    return nullptr;
  }
  return std::make_unique<EmulatedConnection>(*this, device.productId);
}

int EmulatedHidHost::beginTransfer(bool isSet) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Once the mouse is unplugged, a transfer reports gone before it is counted.
  if (unplugged()) return kHidDeviceGone;
  ++transfers_;
  // Sets and gets are numbered separately from 1. For example, droppedSets containing 2 makes the
  // second set return -1, though that set still counts toward unplugAfter.
  const long number = isSet ? ++sets_ : ++gets_;
  return (isSet ? faults_.droppedSets : faults_.droppedGets).contains(number) ? -1 : 0;
}

// A transfer the mouse did not take: gone when the mouse no longer shows as the product
// the connection was opened on (unplugged, or restarted into the other mode), as the
// kernel answers ENODEV for a device that has left the bus.
int EmulatedHidHost::failure(uint16_t productId) {
  return productOnBus() == productId ? -1 : kHidDeviceGone;
}

uint16_t EmulatedHidHost::productOnBus() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (unplugged()) return 0;
  }
  return productShown(*dir_);
}

int EmulatedHidHost::setReport(uint16_t productId, const uint8_t* data, size_t length) {
  if (const int status = beginTransfer(true); status != 0) return status;
  if (faults_.latencyUs > 0) clock().sleepFor(std::chrono::microseconds(faults_.latencyUs));
  SetOutcome outcome;
  dir_->transact([&](MouseState& state) {
    MouseContext context{state, faults_, *dir_};
    outcome = mouseSetReport(context, productId, {data, length});
    return true;
  });
  // An undelivered set returns -1 while the mouse still shows this product, and kHidDeviceGone
  // otherwise.
  if (!outcome.delivered) return failure(productId);
  std::lock_guard<std::mutex> lock(mutex_);
  // A delivered set arms faults_.busy busy replies when a handshake follows; otherwise it clears
  // any left over from an earlier set.
  busyLeft_ = outcome.handshakeFollows ? faults_.busy : 0;
  return 0;
}

int EmulatedHidHost::getReport(uint16_t productId, uint8_t* data, size_t& length) {
  if (const int status = beginTransfer(false); status != 0) return status;
  if (faults_.latencyUs > 0) clock().sleepFor(std::chrono::microseconds(faults_.latencyUs));
  // An empty buffer has no report ID byte to read, so the get fails, after it has already been
  // counted.
  if (length == 0) return -1;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // While busy replies remain, a get of report 3 with room for kReport3Size bytes is answered
    // here without touching the mouse state, and each such answer uses up one reply.
    if (data[0] == 3 && length >= kReport3Size && busyLeft_ > 0) {
      --busyLeft_;
      std::fill(data, data + kReport3Size, 0);
      data[0] = 3;
      data[1] = 3;  // busy
      length = kReport3Size;
      return 0;
    }
  }
  bool delivered = false;
  dir_->transact([&](MouseState& state) {
    MouseContext context{state, faults_, *dir_};
    delivered = mouseGetReport(context, productId, data, length);
    return true;
  });
  return delivered ? 0 : failure(productId);
}

}  // namespace velt
