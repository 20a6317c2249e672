#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velt {

// One HID interface as the host enumerates it.
struct HidDeviceInfo {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  // Stable physical order of attachment points: discovery picks the lowest.
  uint32_t locationId = 0;
  // Backend-specific address of the interface; what HidHost::open takes.
  std::string path;
  // USB interface number, -1 when the backend does not know it.
  int interfaceNumber = -1;
  // False for an interface of a multi-interface device that is not the one carrying
  // the feature reports; discovery passes over it.
  bool carriesFeatureReports = true;
};

// A transfer's status when the interface has left the bus (unplugged, or gone into or
// out of bootloader mode): the kernel said ENODEV, or its node is gone. Any other
// non-zero status is a transfer the device did not take.
inline constexpr int kHidDeviceGone = -2;

// An open HID interface. Every buffer carries the report ID in byte 0 and every
// length counts that byte. Status values follow the platform report calls: 0 is
// success, kHidDeviceGone a device no longer there, anything else a failed transfer.
class HidConnection {
 public:
  virtual ~HidConnection() = default;
  virtual int setFeatureReport(const uint8_t* data, size_t length) = 0;
  // length: the buffer's capacity in, the number of bytes received out.
  virtual int getFeatureReport(uint8_t* data, size_t& length) = 0;
  virtual int close() = 0;
};

// HID interfaces arriving and leaving, as the host's hot-plug notifications tell them.
struct HidChange {
  enum class Kind { kAdded, kRemoved };
  Kind kind = Kind::kAdded;
  // The interface's path as HidDeviceInfo::path gives it.
  std::string path;
  bool operator==(const HidChange&) const = default;
};

// A host's hot-plug notifications. The owner waits for `fd()` to become readable in
// its own event loop and then calls `readChanges()`, which never blocks.
class HidWatch {
 public:
  virtual ~HidWatch() = default;
  virtual int fd() const = 0;
  // The changes since the last call; empty when the wake-up carried none for HID.
  virtual std::vector<HidChange> readChanges() = 0;
};

// The platform's HID access: the seam between the device layer and hidapi, the
// emulated mouse, or a scripted test host.
class HidHost {
 public:
  virtual ~HidHost() = default;
  // Every HID interface currently attached; nullopt when the host's HID system
  // itself cannot be used.
  virtual std::optional<std::vector<HidDeviceInfo>> enumerate() = 0;
  // nullptr with a one-line reason in `error` when the interface cannot be opened.
  virtual std::unique_ptr<HidConnection> open(const HidDeviceInfo& device, std::string& error) = 0;
  // Hot-plug notifications; nullptr (the default) where the host cannot give them, and
  // then its users look again when they have a reason to.
  virtual std::unique_ptr<HidWatch> watch() { return nullptr; }
};

// The process-wide host every device function goes through. Until one is installed
// it is the real (hidapi) host.
HidHost& hidHost();
// Installs a host (the emulated mouse, a test host); nullptr restores the real one.
// Any device held in the current-device slot must be closed first.
void setHidHost(std::unique_ptr<HidHost> host);

}  // namespace velt
