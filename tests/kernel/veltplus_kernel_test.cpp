// VELTPLUS's main view on the real HID path (hidapi's hidraw backend, libudev's monitor,
// the hidraw ioctls of the test bed): it follows a mouse plugged in after it started,
// lets it go when it is pulled out, and follows it again, with its own profile button,
// after a replug on another port and node.
#include <gtest/gtest.h>

#include "tests/config_app/config_app_test_support.h"
#include "tests/kernel/hidraw_bed.h"

namespace velt::test {
namespace {

class VeltplusOnTheBed : public MainViewFixture {
 protected:
  void SetUp() override {
    MainViewFixture::SetUp();
    if (std::string why = HidrawBed::unavailableReason(); !why.empty()) GTEST_SKIP() << why;
    bed = std::make_unique<HidrawBed>();
    setHidHost(nullptr);  // the real host: hidapi over the bed
  }
  void TearDown() override {
    MainViewFixture::TearDown();
    bed.reset();
  }
  static long long waitUntil(const std::function<bool()>& done, const std::string& what) {
    return runEventsUntil(done, what);
  }
  std::string shownFirmware() {
    return view->supportView().firmwareVersion().getCurText().value_or("");
  }
  static void pressProfileButton(HidrawMouse& mouse, uint8_t slot) {
    ASSERT_TRUE(mouse.changeState([slot](MouseState& state) {
      state.currentProfile = slot;
      return true;
    }));
  }

  std::unique_ptr<HidrawBed> bed;
};

TEST_F(VeltplusOnTheBed, FollowsTheMouseFromItsFirstPlugThroughAReplugOnAnotherNode) {
  HidrawMouse& mouse = bed->addMouse(home.path() + "mouse");
  VELTView& v = start();
  EXPECT_EQ(shownFirmware(), "-.--");
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nNo mouse connected");

  mouse.plug("1-2");
  const qint64 followed =
      waitUntil([&] { return selectedProfileTab(v) == 4; }, "the first plug to be followed");
  RecordProperty("first_plug_followed_ms", static_cast<int>(followed));
  EXPECT_EQ(shownFirmware(), "0.46");
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nMouse connected, on Profile5");
  const std::string firstNode = mouse.vendorNode();

  mouse.unplug();
  waitUntil([] { return !IsOpen(); }, "the unplugged mouse to be let go");
  EXPECT_EQ(shownFirmware(), "-.--");
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nNo mouse connected");

  pressProfileButton(mouse, 2);  // the mouse keeps it while unplugged
  mouse.plug("3-1.4");
  ASSERT_NE(mouse.vendorNode(), firstNode) << "the replug must come on another node";
  const qint64 replugged =
      waitUntil([&] { return selectedProfileTab(v) == 1; }, "the replugged mouse to be followed");
  RecordProperty("replug_followed_ms", static_cast<int>(replugged));
  EXPECT_EQ(slotLocationId(), 0x03140000u) << "the mouse on its new port";

  pressProfileButton(mouse, 3);
  poll();
  EXPECT_EQ(selectedProfileTab(v), 2) << "its own profile button is followed again";
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nMouse connected, on Profile3");
}

TEST_F(VeltplusOnTheBed, AMouseGoneBetweenTwoPollsNeverLeavesAHandleBehind) {
  HidrawMouse& mouse = bed->addMouse(home.path() + "mouse");
  mouse.plug("1-2");
  VELTView& v = start();
  poll();
  ASSERT_EQ(selectedProfileTab(v), 4);
  // The poll's next transfer is the first to find the node gone, before any notice.
  mouse.unplugAtTransfer(1);
  poll();
  EXPECT_FALSE(IsOpen());
  mouse.plug("1-3");
  pressProfileButton(mouse, 1);
  waitUntil([&] { return selectedProfileTab(v) == 0; }, "the mouse back on port 1-3");
}

}  // namespace
}  // namespace velt::test
