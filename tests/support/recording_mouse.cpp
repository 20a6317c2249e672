/*
 * Each override first appends its name and any integer arguments to `calls` through record(), then
 * answers from the scripted public fields. The mouse changes only two things itself: open_, which
 * open() copies from `opens` and close() clears, and currentProfile, which a successful
 * switchProfile() overwrites so that a later pollCurrentProfile() reads the new slot. apply()
 * keeps the five pointers it is handed in appliedProfiles; the profiles they point to are not
 * copied, so they must still exist when a check reads them.
 */
#include "tests/support/recording_mouse.h"

#include <utility>

namespace velt::test {

// For checks that care only about the order of calls and not their arguments.
std::vector<std::string> RecordingMouse::names() const {
  std::vector<std::string> result;
  for (const Call& call : calls) result.push_back(call.name);
  return result;
}

// Builds the default `applied` answer; every other field stays as ApplyOutcome's default
// construction leaves it.
ApplyOutcome RecordingMouse::succeeded() {
  ApplyOutcome outcome;
  outcome.success = true;
  return outcome;
}

// Arguments are widened to int32_t, so a uint8_t profile ID such as 3 is kept and printed as the
// number 3, not as a character.
void RecordingMouse::record(std::string name, std::vector<int32_t> args) {
  calls.push_back({std::move(name), std::move(args)});
}

bool RecordingMouse::isOpen() {
  record("isOpen");
  return open_;
}

// isOpen() answers false until the first open(); with `opens` false, open() reports failure and
// the mouse stays closed.
bool RecordingMouse::open() {
  record("open");
  open_ = opens;
  return open_;
}

void RecordingMouse::close() {
  record("close");
  open_ = false;
}

// Returns no watch, so this mouse never sends a plug or unplug notice.
std::unique_ptr<MousePlugWatch> RecordingMouse::watchPlugs() {
  record("watchPlugs");
  return nullptr;
}

bool RecordingMouse::isAttached() {
  record("isAttached");
  return attached;
}

std::string RecordingMouse::noAccessMessage() {
  record("noAccessMessage");
  return noAccess;
}

std::optional<std::string> RecordingMouse::firmwareVersion() {
  record("firmwareVersion");
  return version;
}

// A nullopt currentProfile makes the read fail; otherwise the read carries the slot as scripted, 1
// by default.
ProfilePoll RecordingMouse::pollCurrentProfile() {
  record("pollCurrentProfile");
  if (!currentProfile) return {ProfilePoll::Outcome::kFailed};
  return {ProfilePoll::Outcome::kRead, *currentProfile};
}

// Only kSwitched changes currentProfile; any other scripted outcome is returned with the old slot
// kept, so a following poll still reads it.
SwitchOutcome RecordingMouse::switchProfile(uint8_t id) {
  record("switchProfile", {id});
  if (switches == SwitchOutcome::kSwitched) currentProfile = id;
  return switches;
}

bool RecordingMouse::testLiftOff(int32_t distance) {
  record("testLiftOff", {distance});
  return liftOffTaken;
}

bool RecordingMouse::saveLiftOff(int32_t distance) {
  record("saveLiftOff", {distance});
  return liftOffTaken;
}

bool RecordingMouse::startSurfaceAnalysis() {
  record("startSurfaceAnalysis");
  return analysisStarts;
}

std::optional<int32_t> RecordingMouse::surfaceLevel() {
  record("surfaceLevel");
  return level;
}

// Each call replaces appliedProfiles, so it holds the last apply's profiles only.
ApplyOutcome RecordingMouse::apply(const std::array<const Profile*, 5>& profiles,
                                   uint8_t currentProfileID) {
  record("apply", {currentProfileID});
  appliedProfiles = profiles;
  return applied;
}

// ", " goes before every argument but the first: switchProfile with 2 prints "switchProfile(2)",
// and a call with no arguments prints "isOpen()".
std::ostream& operator<<(std::ostream& out, const RecordingMouse::Call& call) {
  out << call.name << "(";
  for (size_t i = 0; i < call.args.size(); ++i) out << (i ? ", " : "") << call.args[i];
  return out << ")";
}

}  // namespace velt::test
