#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/profile_apply.h"

namespace velt {

class Profile;

// What a look at the mouse's current profile found.
struct ProfilePoll {
  enum class Outcome {
    kRead,    // `id` is the mouse's current profile
    kBusy,    // another program holds the mouse: skip a beat rather than wait
    kFailed,  // the mouse did not answer, or is gone
  };
  Outcome outcome = Outcome::kFailed;
  uint8_t id = 0;
};

// What asking the mouse to make a profile current came to.
enum class SwitchOutcome { kSwitched, kBusy, kFailed };

// What the host's hot-plug notices told since the last read.
struct PlugNotices {
  bool arrived = false;        // a mouse may have come: worth an open
  bool openMouseLeft = false;  // the open mouse left, and the slot was emptied
};

// Hot-plug notices for the main loop: `fd()` becomes readable when there are some.
class MousePlugWatch {
 public:
  virtual ~MousePlugWatch() = default;
  virtual int fd() const = 0;
  virtual PlugNotices read() = 0;
};

// The one way VELTPLUS reaches the mouse: the main view and its pages call these and
// nothing of device/. The program builds one (`deviceMouse()`) and the main view hands
// it to its pages; page tests may hand in a recording fake instead.
class VeltMouse {
 public:
  virtual ~VeltMouse() = default;

  // Whether a mouse is open now; nothing is tried.
  virtual bool isOpen() = 0;
  // Opens the mouse if none is open; whether one is open afterwards.
  virtual bool open() = 0;
  // Lets go of the open mouse, so that the next open finds it wherever it is now.
  virtual void close() = 0;
  // Notices of mice arriving and leaving; nullptr where the host gives none, and then
  // the caller looks again when it has a reason to.
  virtual std::unique_ptr<MousePlugWatch> watchPlugs() = 0;
  // Whether a VELT mouse is attached in normal mode, open or not: after an open
  // failed, it tells a mouse this user may not open from no mouse.
  virtual bool isAttached() = 0;
  // What to tell the user about a mouse that is attached but cannot be opened.
  virtual std::string noAccessMessage() = 0;

  // The firmware version as the user reads it ("0.46"), read on the open connection
  // and again on a fresh one, the second reading winning; nullopt without a mouse or a
  // reading.
  virtual std::optional<std::string> firmwareVersion() = 0;
  // The mouse's current profile number, or why there is none.
  virtual ProfilePoll pollCurrentProfile() = 0;
  // Makes profile number `id` (0..4) the mouse's current one; kBusy, without waiting,
  // when another program holds the mouse.
  virtual SwitchOutcome switchProfile(uint8_t id) = 0;
  // Lift-off distance test and save, a distance the mouse does not take clamped into
  // its range; false when the command failed.
  virtual bool testLiftOff(int32_t distance) = 0;
  virtual bool saveLiftOff(int32_t distance) = 0;
  // Starts the surface analysis; false when the mouse did not take the start.
  virtual bool startSurfaceAnalysis() = 0;
  // The finished analysis as a level of 0..10; nullopt when it could not be read.
  virtual std::optional<int32_t> surfaceLevel() = 0;
  // Writes the five profiles and makes `currentProfileID` the current one
  // (`applyProfilesToMouse`).
  virtual ApplyOutcome apply(const std::array<const Profile*, 5>& profiles,
                             uint8_t currentProfileID) = 0;
};

// The mouse over the device layer, one per program.
VeltMouse& deviceMouse();

}  // namespace velt
