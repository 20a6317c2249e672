// The emulated mouse's cable: pulled out and plugged back by another process, seen by
// the hosts that share its folder and told to their hot-plug watches.
#include <gtest/gtest.h>
#include <poll.h>

#include "emulator/emulated_mouse.h"
#include "tests/emulator/raw_mouse.h"

namespace velt {
namespace {

class PlugTest : public ::testing::Test {
 protected:
  void setPlugged(bool plugged) {
    std::string error;
    ASSERT_TRUE(setEmulatedMousePlugged(dir.path(), plugged, error)) << error;
  }
  // The changes the watch has to tell once its descriptor is readable; a watch that
  // stays silent for a second fails the test.
  static std::vector<HidChange> nextChanges(HidWatch& watch) {
    pollfd ready{watch.fd(), POLLIN, 0};
    EXPECT_EQ(::poll(&ready, 1, 1000), 1) << "the watch's descriptor never became readable";
    return watch.readChanges();
  }

  test::TempFolder dir;
};

TEST_F(PlugTest, UnpluggedMouseIsGoneForEveryHostUntilPluggedBackWithItsState) {
  auto host = makeHost(dir.path());
  RawMouse mouse(*host);
  std::string error;
  ASSERT_TRUE(StateDir::open(dir.path(), error)->transact([](MouseState& state) {
    state.currentProfile = 2;
    return true;
  }));
  setPlugged(false);
  EXPECT_TRUE(host->enumerate()->empty());
  EXPECT_EQ(mouse.setStatus({3, 0x04}), kHidDeviceGone);
  EXPECT_TRUE(makeHost(dir.path())->enumerate()->empty()) << "another process sees it gone too";
  setPlugged(true);
  ASSERT_EQ(host->enumerate()->size(), 1u);
  EXPECT_EQ(storedState(dir.path()).currentProfile, 2) << "the mouse kept its current profile";
  EXPECT_EQ(mouse.command({3, 0x04}), 1);
}

TEST_F(PlugTest, ARefusedTransferIsNotAGoneDevice) {
  auto host = makeHost(dir.path(), "drop-set=1");
  RawMouse mouse(*host);
  EXPECT_EQ(mouse.setStatus({3, 0x04}), -1);
  RawMouse boot(*host, kBootloaderProductId);
  EXPECT_EQ(boot.setStatus({3, 0x04}), kHidDeviceGone) << "no bootloader on the bus";
}

TEST_F(PlugTest, TheWatchTellsDepartureAndReturnOnceEach) {
  auto host = makeHost(dir.path());
  std::unique_ptr<HidWatch> watch = host->watch();
  ASSERT_TRUE(watch);
  const std::string normal = host->enumerate()->at(0).path;
  setPlugged(false);
  EXPECT_EQ(nextChanges(*watch), (std::vector<HidChange>{{HidChange::Kind::kRemoved, normal}}));
  std::string error;
  ASSERT_TRUE(StateDir::open(dir.path(), error)->transact([](MouseState& state) {
    state.currentProfile = 3;
    return true;
  }));
  EXPECT_TRUE(nextChanges(*watch).empty()) << "still unplugged: nothing new";
  setPlugged(true);
  EXPECT_EQ(nextChanges(*watch), (std::vector<HidChange>{{HidChange::Kind::kAdded, normal}}));
}

}  // namespace
}  // namespace velt
