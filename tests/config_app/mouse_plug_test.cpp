// The main view following the mouse as it is plugged in, pulled out and plugged back:
// the emulated mouse's cable, pulled and pushed as veltctl's plug and unplug do, with
// the notices reaching the view through its event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "device/hid_device.h"
#include "emulator/emulated_hid_host.h"
#include "emulator/emulated_mouse.h"
#include "tests/config_app/config_app_test_support.h"
#include "toolkit/main_loop.h"

namespace velt::test {
namespace {

class MousePlug : public MainViewFixture {
 protected:
  void setPlugged(bool plugged) {
    std::string error;
    ASSERT_TRUE(setEmulatedMousePlugged(mouseDir(), plugged, error)) << error;
  }
  // As the mouse's own profile button would: the mouse's current profile changes.
  void pressProfileButtonOnMouse(uint8_t slot) {
    std::string error;
    std::unique_ptr<StateDir> dir = StateDir::open(mouseDir(), error);
    ASSERT_TRUE(dir) << error;
    ASSERT_TRUE(dir->transact([slot](MouseState& state) {
      state.currentProfile = slot;
      return true;
    }));
  }
  static bool waitUntil(const std::function<bool()>& done, const char* what) {
    return runEventsUntil(done, what, std::chrono::seconds(5)) >= 0;
  }
  std::string shownFirmware() {
    return view->supportView().firmwareVersion().getCurText().value_or("");
  }
};

TEST_F(MousePlug, AMousePluggedInAfterStartIsFollowedWithoutWaitingForThePoll) {
  useEmulatedMouse();
  setPlugged(false);
  VELTView& v = start();
  EXPECT_EQ(shownFirmware(), "-.--");
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nNo mouse connected");
  poll();
  EXPECT_FALSE(IsOpen()) << "no mouse, and no notice: nothing to open";

  setPlugged(true);
  ASSERT_TRUE(waitUntil([&] { return selectedProfileTab(v) == 4; }, "the mouse's profile tab"));
  EXPECT_EQ(shownFirmware(), "0.46");
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nMouse connected, on Profile5");
  EXPECT_FALSE(commandsRun().empty()) << "the profile's host pointer settings";
}

TEST_F(MousePlug, AnUnpluggedMouseIsLetGoAtOnceAndItsOwnSwitchesFollowedWhenBack) {
  useEmulatedMouse();
  VELTView& v = start();
  poll();
  ASSERT_EQ(selectedProfileTab(v), 4);

  setPlugged(false);
  ASSERT_TRUE(waitUntil([] { return !IsOpen(); }, "the slot to be emptied"));
  EXPECT_EQ(shownFirmware(), "-.--");
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nNo mouse connected");

  pressProfileButtonOnMouse(2);  // while unplugged; the mouse keeps it
  setPlugged(true);
  ASSERT_TRUE(waitUntil([&] { return selectedProfileTab(v) == 1; }, "the second profile's tab"));
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nMouse connected, on Profile2");

  pressProfileButtonOnMouse(3);
  poll();
  EXPECT_EQ(selectedProfileTab(v), 2) << "the poll follows the mouse's own switches again";
}

TEST_F(MousePlug, AnArrivalWhileADialogWaitsIsFollowedAtThePollsNextBeat) {
  useEmulatedMouse();
  setPlugged(false);
  VELTView& v = start();
  postToMainThread([&] {
    setPlugged(true);
    // Time for the notice to arrive and be read inside the dialog's loop.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(IsOpen()) << "opened while a dialog waited";
    stopModalLoop();
  });
  runModalLoop();
  EXPECT_EQ(selectedProfileTab(v), -1);
  poll();
  EXPECT_EQ(selectedProfileTab(v), 4);
}

TEST_F(MousePlug, APollThatFailsLetsTheMouseGoAndTheNextBeatOpensItAgain) {
  useEmulatedMouse();
  VELTView& v = start();
  poll();
  ASSERT_EQ(selectedProfileTab(v), 4);
  // Another program's hand on the cable between two beats: the notice is not read
  // before the poll, whose transfer finds the mouse gone.
  setPlugged(false);
  poll();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(v.mouseStatus(), "VELTPLUS\nNo mouse connected");
  setPlugged(true);
  pressProfileButtonOnMouse(1);
  poll();
  EXPECT_TRUE(IsOpen()) << "a failed transfer is worth one more look";
  EXPECT_EQ(selectedProfileTab(v), 0);
}

}  // namespace
}  // namespace velt::test
