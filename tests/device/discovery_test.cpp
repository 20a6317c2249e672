/*
 * Tests the device layer's discovery and its single device slot against a scripted bus, wire(),
 * which lists the devices, can fail enumeration, opening or closing, and counts enumerations,
 * opens and closes. Open_device fills the slot with the matching interface at the lowest location,
 * and Open_bl_device does the same for the bootloader product. IsMakesureOpen reopens only when
 * the slot is empty, and FindDevice and listVeltInterfaces look at the bus without changing the
 * slot. Feature transfers go through the slot: a transfer that reports the device gone empties it
 * and sets deviceWasLost, while a removal notice through forgetDeviceAt empties it without setting
 * that flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/hid_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_host.h"

namespace velt::testing {
namespace {

class DiscoveryTest : public ScriptedDeviceTest {
 protected:
  // Declared before `log` so the reference binds to lines that already exist; tests compare the
  // captured log lines through `log`.
  test::LogCapture captured;
  std::vector<std::string>& log = captured.lines;
};

// Same product and location data as a mouse, with only the vendor changed, so discovery must
// reject it by vendor alone.
HidDeviceInfo otherDevice(uint32_t locationId, std::string path) {
  HidDeviceInfo info = veltInfo(0x1301, locationId, std::move(path));
  info.vendorId = 0x046D;
  return info;
}

// A matching mouse interface that carries no feature reports; discovery must skip it even at the
// same location as a usable one.
HidDeviceInfo secondaryInterface(uint32_t locationId, std::string path) {
  HidDeviceInfo info = veltInfo(0x1301, locationId, std::move(path));
  info.carriesFeatureReports = false;
  return info;
}

struct ChoiceCase {
  const char* name;
  std::vector<HidDeviceInfo> devices;
  std::string opened;  // empty: nothing found
};

// Lets gtest print a case by its name instead of a dump of its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class DeviceChoiceTest : public DiscoveryTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The result of Open_device must agree with IsOpen; on success exactly the expected path is opened
// and one "find device" line is logged, and on failure nothing is opened and nothing is logged.
TEST_P(DeviceChoiceTest, OpenDeviceTakesTheLowestMatchingLocation) {
  wire().devices = GetParam().devices;
  const bool expectFound = !GetParam().opened.empty();
  EXPECT_EQ(Open_device(), expectFound);
  EXPECT_EQ(IsOpen(), expectFound);
  if (expectFound) {
    EXPECT_EQ(wire().openedPaths, std::vector<std::string>{GetParam().opened});
    EXPECT_EQ(log, std::vector<std::string>{"find device"});
  } else {
    EXPECT_TRUE(wire().openedPaths.empty());
    EXPECT_TRUE(log.empty());
  }
}

// With locations 0x02200000 and 0x01100000, "low" is taken whichever order the bus lists them in.
// A foreign device at location 1 loses to the mouse at 5, and the interface without feature
// reports loses to its sibling at the same location.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceChoiceTest,
    ::testing::Values(
        ChoiceCase{"NoDevice", {}, ""},
        ChoiceCase{"OtherVendorOnly", {otherDevice(1, "other")}, ""},
        ChoiceCase{"BootloaderOnly", {veltInfo(0x1303, 1, "bl")}, ""},
        ChoiceCase{"TwoMiceListedHighFirst",
                   {veltInfo(0x1301, 0x02200000, "high"), veltInfo(0x1301, 0x01100000, "low")},
                   "low"},
        ChoiceCase{"TwoMiceListedLowFirst",
                   {veltInfo(0x1301, 0x01100000, "low"), veltInfo(0x1301, 0x02200000, "high")},
                   "low"},
        ChoiceCase{"OtherVendorAtLowerLocation",
                   {otherDevice(1, "other"), veltInfo(0x1301, 5, "mouse")},
                   "mouse"},
        ChoiceCase{"InterfaceWithoutFeatureReportsSkipped",
                   {secondaryInterface(5, "if0"), veltInfo(0x1301, 5, "if1")},
                   "if1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Product 0x1303 is never taken by Open_device, even when it is the only device present.
TEST_F(DiscoveryTest, BootloaderMouseIsFoundOnlyByOpenBlDevice) {
  wire().devices = {veltInfo(0x1303, 7, "bl")};
  EXPECT_FALSE(Open_device());
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Open_bl_device());
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(wire().openedPaths, std::vector<std::string>{"bl"});
}

// An enumeration failure leaves the slot empty, logs one line and prints the HID manager error on
// stderr.
TEST_F(DiscoveryTest, UnusableHidSystemIsLoggedAndFindsNothing) {
  wire().enumerateFails = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Open_device());
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(log, std::vector<std::string>{"IOHIDManagerOpen Error"});
  EXPECT_NE(errors.find("HIDBuildDeviceList: Couldn’t open IOHIDManager."), std::string::npos)
      << errors;
}

TEST_F(DiscoveryTest, MouseThatCannotBeOpenedIsReportedOnStderr) {
  wire().devices = {veltInfo(0x1301, 1, "/dev/hidraw9")};
  wire().unopenable = {"/dev/hidraw9"};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Open_device());
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(IsOpen());
  EXPECT_NE(errors.find("/dev/hidraw9"), std::string::npos) << errors;
}

// A filled slot is trusted as it is: the mouse has already left the bus, yet the call succeeds
// without enumerating again.
TEST_F(DiscoveryTest, IsMakesureOpenWithFilledSlotDoesNotEnumerate) {
  openMouse();
  const int enumerations = wire().enumerateCount;
  wire().devices.clear();  // unplugged meanwhile
  EXPECT_TRUE(IsMakesureOpen());
  EXPECT_EQ(wire().enumerateCount, enumerations);
}

TEST_F(DiscoveryTest, IsMakesureOpenWithEmptySlotOpensTheMouse) {
  wire().devices = {veltInfo(0x1301, 1, "mouse")};
  EXPECT_TRUE(IsMakesureOpen());
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(wire().enumerateCount, 1);
}

// Close_device passes on the close status, here -5, but still empties the slot, so a later
// SetFeature fails.
TEST_F(DiscoveryTest, CloseDeviceEmptiesTheSlotEvenWhenCloseFails) {
  openMouse();
  wire().closeStatus = -5;
  EXPECT_EQ(Close_device(), -5);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(wire().closeCount, 1);
  uint8_t frame[8] = {3};
  EXPECT_FALSE(SetFeature(frame, sizeof frame));
}

// A fresh discovery that finds nothing first closes the device already in the slot, so exactly one
// close is counted.
TEST_F(DiscoveryTest, DiscoveryThatFindsNothingEmptiesAFilledSlot) {
  openMouse();
  wire().devices.clear();
  EXPECT_FALSE(Open_device());
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(wire().closeCount, 1);
}

// FindDevice returns a found device with its own connection, or nothing; either way the slot keeps
// its mouse and nothing is closed.
TEST_F(DiscoveryTest, FindDeviceLeavesTheSlotAlone) {
  openMouse();
  wire().devices.push_back(veltInfo(0x1303, 9, "bl"));
  std::optional<HidDevice> found = FindDevice(0x1303);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->info.path, "bl");
  EXPECT_TRUE(found->connection);
  wire().devices.clear();
  EXPECT_FALSE(FindDevice(0x1301));
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(wire().closeCount, 0);
}

// With the slot empty, both transfers fail and nothing reaches the bus.
TEST_F(DiscoveryTest, FeatureReportsGoToTheDeviceInTheSlot) {
  uint8_t frame[8] = {3, 4};
  size_t length = sizeof frame;
  EXPECT_FALSE(SetFeature(frame, sizeof frame));
  EXPECT_FALSE(GetFeature(frame, length));
  EXPECT_TRUE(wire().transfers.empty());

  openMouse();
  // The get reuses a frame that still holds {3, 4}, so the scripted bus must not demand a cleared
  // buffer; the reply also shrinks `length` from 8 to 3.
  wire().requireClearedGets = false;
  script({wantSet({3, 4, 0, 0, 0, 0, 0, 0}), wantGet(8, {3, 1, 2}),
          wantSet({3, 4, 0, 0, 0, 0, 0, 0}, -1)});
  EXPECT_TRUE(SetFeature(frame, sizeof frame));
  EXPECT_TRUE(GetFeature(frame, length));
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(Bytes(frame, frame + 3), (Bytes{3, 1, 2}));
  // After the get the frame reads {3, 1, 2}; these writes put back the {3, 4, 0, …} bytes the
  // third scripted set expects, and its -1 status makes the call fail.
  frame[1] = 4;
  frame[2] = 0;
  EXPECT_FALSE(SetFeature(frame, sizeof frame));
}

TEST_F(DiscoveryTest, ADeviceGoneFromTheBusLeavesTheSlotAndIsToldFromARefusal) {
  openMouse();
  uint8_t frame[8] = {3, 4};
  script({wantSet({3, 4, 0, 0, 0, 0, 0, 0}, -1)});
  EXPECT_FALSE(SetFeature(frame, sizeof frame));
  EXPECT_TRUE(IsOpen()) << "a refused report keeps the device";
  EXPECT_FALSE(deviceWasLost());

  // Only kHidDeviceGone empties the slot: it counts one close, logs "device gone" and sets
  // deviceWasLost until the next successful open clears it.
  script({wantSet({3, 4, 0, 0, 0, 0, 0, 0}, kHidDeviceGone)});
  EXPECT_FALSE(SetFeature(frame, sizeof frame));
  EXPECT_FALSE(IsOpen()) << "a gone device leaves the slot at once";
  EXPECT_TRUE(deviceWasLost());
  EXPECT_EQ(wire().closeCount, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"find device", "device gone"}));

  EXPECT_TRUE(IsMakesureOpen()) << "the next use finds the mouse again";
  EXPECT_FALSE(deviceWasLost());
}

// forgetDeviceAt empties the slot only when the path matches the device in it; a different path,
// or an empty slot, returns false.
TEST_F(DiscoveryTest, ARemovalNoticeEmptiesTheSlotOnlyForItsDevice) {
  wire().devices = {veltInfo(0x1301, 1, "/dev/hidraw4")};
  ASSERT_TRUE(Open_device());
  EXPECT_FALSE(forgetDeviceAt("/dev/hidraw2"));
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(forgetDeviceAt("/dev/hidraw4"));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(wire().closeCount, 1);
  EXPECT_FALSE(forgetDeviceAt("/dev/hidraw4")) << "an empty slot";
  EXPECT_FALSE(deviceWasLost()) << "a removal notice is not a lost transfer";
}

// The list keeps every mouse interface, bootloader and feature-less ones included, and drops the
// other vendor and product 0x1302. It is ordered by location, bootloader at 2 before the two at 9,
// and nothing is opened.
TEST_F(DiscoveryTest, ListsEveryMouseInterfaceInLocationOrder) {
  wire().devices = {veltInfo(0x1301, 9, "normal"), otherDevice(1, "other"),
                    secondaryInterface(9, "normal-if0"), veltInfo(0x1303, 2, "bl"),
                    veltInfo(0x1302, 3, "unknown-product")};
  std::optional<std::vector<HidDeviceInfo>> list = listVeltInterfaces();
  ASSERT_TRUE(list);
  std::vector<std::string> paths;
  for (const HidDeviceInfo& d : *list) paths.push_back(d.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"bl", "normal", "normal-if0"}));
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(wire().openedPaths.empty());
}

}  // namespace
}  // namespace velt::testing
