#pragma once

#include <memory>
#include <mutex>

#include "device/hid_host.h"
#include "emulator/fault_list.h"
#include "emulator/state_dir.h"

namespace velt {

// The product the mouse in `dir` shows on the bus now (0 for none), read without
// counting a discovery.
uint16_t productShown(StateDir& dir);

// The path the emulated host gives the mouse in `dir` as `productId`.
std::string emulatedMousePath(const std::string& dir, uint16_t productId);

// The emulated mouse as the host's HID system shows it: one interface, in normal or
// bootloader mode, whose state lives in a StateDir shared with other processes.
// The faults, and the transfer counts they go by, belong to this host alone.
class EmulatedHidHost : public HidHost {
 public:
  EmulatedHidHost(std::unique_ptr<StateDir> dir, FaultList faults);

  std::optional<std::vector<HidDeviceInfo>> enumerate() override;
  std::unique_ptr<HidConnection> open(const HidDeviceInfo& device, std::string& error) override;

  // Arrivals and departures of the mouse (plugged, unplugged, restarted into the other
  // mode), read from the state folder whenever a process changes it. The faults' unplug
  // belongs to this host's transfers alone and is not told.
  std::unique_ptr<HidWatch> watch() override;

  // What the connections go through: a HidConnection status.
  int setReport(uint16_t productId, const uint8_t* data, size_t length);
  int getReport(uint16_t productId, uint8_t* data, size_t& length);

  // The product the mouse shows on the bus now (0 for none), without counting a
  // discovery.
  uint16_t productOnBus();

 private:
  // Counts one transfer; 0, or the status when the faults make it fail before the
  // mouse sees it.
  int beginTransfer(bool isSet);
  int failure(uint16_t productId);
  std::string pathOf(uint16_t productId) const;
  bool unplugged() const;

  // Shared with the hot-plug watches, which may outlive the host.
  std::shared_ptr<StateDir> dir_;
  const FaultList faults_;
  std::mutex mutex_;  // guards the counts below
  long transfers_ = 0;
  long sets_ = 0;
  long gets_ = 0;
  int busyLeft_ = 0;  // busy answers still due in the current handshake
};

}  // namespace velt
