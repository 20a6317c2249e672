/*
 * Adapts the device layer's command functions to the VeltMouse interface, and deviceMouse() hands
 * out a single DeviceMouse to the whole program. Profile polling and switching take the MouseLock
 * without waiting and report kBusy when it is held elsewhere. The lift-off and surface commands
 * call the device functions directly, with no lock. Hot-plug changes come from the HID host's
 * watch and are folded, at each read, into the two PlugNotices flags.
 */
#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "config_app/mouse/VeltMouse.h"
#include "device/commands.h"
#include "device/hid_device.h"
#include "device/mouse_lock.h"
#include "device/result_codes.h"
#include "device/surface_level.h"

namespace velt {
namespace {

// The clamp happens in int32_t before the narrowing cast, so a distance below or above the range
// takes the nearest limit.
uint8_t liftDistanceTaken(int32_t distance) {
  return static_cast<uint8_t>(std::clamp(distance, kMinLiftDistance, kMaxLiftDistance));
}

class DevicePlugWatch : public MousePlugWatch {
 public:
  explicit DevicePlugWatch(std::unique_ptr<HidWatch> watch) : watch_(std::move(watch)) {}
  int fd() const override { return watch_->fd(); }
  PlugNotices read() override {
    PlugNotices notices;
    // Any number of additions collapse into one arrived flag. Every change that is not kAdded is
    // treated as a removal, and it only counts when forgetDeviceAt reports that it matched the
    // open device.
    for (const HidChange& change : watch_->readChanges()) {
      if (change.kind == HidChange::Kind::kAdded) {
        notices.arrived = true;
      } else if (forgetDeviceAt(change.path)) {
        notices.openMouseLeft = true;
      }
    }
    return notices;
  }

 private:
  std::unique_ptr<HidWatch> watch_;
};

class DeviceMouse : public VeltMouse {
 public:
  bool isOpen() override { return IsOpen(); }
  bool open() override { return IsMakesureOpen(); }
  void close() override { Close_device(); }
  std::unique_ptr<MousePlugWatch> watchPlugs() override {
    std::unique_ptr<HidWatch> watch = hidHost().watch();
    // With no watch from the host, nullptr tells the caller to look for mice on its own.
    if (!watch) return nullptr;
    return std::make_unique<DevicePlugWatch>(std::move(watch));
  }
  bool isAttached() override { return isMouseAttached(kNormalProductId); }
  std::string noAccessMessage() override { return kMouseNoAccessMessage; }

  std::optional<std::string> firmwareVersion() override {
    if (!IsMakesureOpen()) return std::nullopt;
    uint16_t version = 0;
    // `read` stays true from this first reading even if the reopen or the second reading fails.
    // When both succeed, `version` holds the second one.
    bool read = Get_fw_version(version) == kResultSuccess;
    // Read again on a fresh connection; that reading is the one shown.
    Close_device();
    if (IsMakesureOpen()) read = Get_fw_version(version) == kResultSuccess || read;
    if (!read) return std::nullopt;
    return firmwareVersionText(version);
  }

  ProfilePoll pollCurrentProfile() override {
    // try_to_lock returns at once when another holder has the lock, so the poll never blocks the
    // main loop.
    MouseLock mouse(std::try_to_lock);
    if (!mouse.held()) return {ProfilePoll::Outcome::kBusy};
    uint8_t id = 0;
    if (Get_current_profile_id(id) != kResultSuccess) return {ProfilePoll::Outcome::kFailed};
    return {ProfilePoll::Outcome::kRead, id};
  }

  SwitchOutcome switchProfile(uint8_t id) override {
    MouseLock mouse(std::try_to_lock);
    if (!mouse.held()) return SwitchOutcome::kBusy;
    return Set_current_profile_id(id) == kResultSuccess ? SwitchOutcome::kSwitched
                                                        : SwitchOutcome::kFailed;
  }

  bool testLiftOff(int32_t distance) override {
    return Test_LOD(liftDistanceTaken(distance)) == kResultSuccess;
  }
  bool saveLiftOff(int32_t distance) override {
    return Save_LOD(liftDistanceTaken(distance)) == kResultSuccess;
  }
  bool startSurfaceAnalysis() override { return Start_surface_analyzer() == kResultSuccess; }

  std::optional<int32_t> surfaceLevel() override {
    uint8_t result = 0;
    if (Get_surface_analyzer_result(result) != kResultSuccess) return std::nullopt;
    return velt::surfaceLevel(result);
  }

  ApplyOutcome apply(const std::array<const Profile*, 5>& profiles,
                     uint8_t currentProfileID) override {
    return applyProfilesToMouse(profiles, currentProfileID);
  }
};

}  // namespace

VeltMouse& deviceMouse() {
  // A function-local static, built on the first call; every caller gets the same object.
  static DeviceMouse mouse;
  return mouse;
}

}  // namespace velt
