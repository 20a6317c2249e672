#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "emulator/state_dir.h"
#include "model/KeyButton.h"
#include "model/MacroData.h"
#include "model/Profile.h"
#include "model/folders.h"
#include "tests/kernel/child_process.h"
#include "tests/kernel/kernel_fixture.h"
#include "updater/demo_package.h"

namespace velt::test {
namespace {

MouseState stateOf(const std::string& dir) {
  std::string error;
  std::unique_ptr<StateDir> state = StateDir::open(dir, error);
  MouseState copy;
  EXPECT_TRUE(state && state->transact([&](MouseState& s) {
    copy = s;
    return true;
  })) << dir
      << ": " << error;
  return copy;
}

// veltctl without --emulate, a program of its own, on the mice of the bed: hidapi,
// libudev and sysfs in the child, the ioctls answered by this process.
class VeltctlOnTheBed : public KernelTest {
 protected:
  ChildRun veltctl(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    args.insert(args.begin(), VELTCTL_BINARY);
    return runChild(args, folder.path(), env);
  }
  // The same command on an emulated mouse of its own, through the emulator's host.
  ChildRun veltctlEmulated(const std::string& mouseDir, std::vector<std::string> args) {
    args.insert(args.begin(), {VELTCTL_BINARY, "--emulate", mouseDir});
    return runChild(args, folder.path());
  }

  // Five profile files, each its own: a name, a resolution and a macro on button 2.
  std::string writeProfiles() {
    const std::string dir = folder.path() + "Profiles";
    std::filesystem::create_directories(dir);
    for (int n = 1; n <= 5; ++n) {
      Profile p;
      p.setProfileName("Desk" + std::to_string(n));
      p.setDPIXaxis1(400 * n);
      p.key2().setKeyMappingTable(kMacroFunction);
      p.key2().setkeyMacro(16 + n);
      MacroData m(16 + n, "Copy" + std::to_string(n));
      m.addEvent(1, 8, 0, 0);
      m.addEvent(1, 8, 1, 40 * n);
      p.setButtonMacro(p.key2(), &m);
      EXPECT_TRUE(p.save(dir + "/" + profileFileName(n)));
    }
    return dir;
  }

  std::string filesIn(const std::string& dir) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      all += entry.path().filename().string() + "\n" + readBytes(entry.path()) + "\n";
    }
    return all;
  }
};

// Each command gives, on the real path, what it gives on the emulated mouse, and
// leaves the mouse as it leaves the emulated one.
TEST_F(VeltctlOnTheBed, CommandsDoWhatTheyDoOnTheEmulatedMouse) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const std::string twin = folder.path() + "twin";
  const std::string profiles = writeProfiles();
  const std::vector<std::vector<std::string>> commands = {
      {"info"}, {"switch", "3"},
      {"info"}, {"apply", "--profiles", profiles, "--current", "2"},
      {"info"}, {"lod", "save", "20"},
  };
  for (const std::vector<std::string>& command : commands) {
    const ChildRun real = veltctl(command);
    const ChildRun emulated = veltctlEmulated(twin, command);
    EXPECT_EQ(real.status, 0) << command[0] << ": " << real.err;
    EXPECT_EQ(real.status, emulated.status) << command[0];
    EXPECT_EQ(real.out, emulated.out) << command[0];
    EXPECT_EQ(real.err, emulated.err) << command[0];
  }
  // Read back on each, as the mouse holds them.
  for (int slot = 0; slot < 5; ++slot) {
    const std::string real = folder.path() + "real.bin", emulated = folder.path() + "twin.bin";
    const ChildRun run = veltctl({"dump", std::to_string(slot), "-o", real});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(veltctlEmulated(twin, {"dump", std::to_string(slot), "-o", emulated}).out, run.out);
    EXPECT_EQ(readBytes(real), readBytes(emulated)) << "slot " << slot;
  }
  const MouseState state = mouse.state();
  const MouseState twinState = stateOf(twin);
  EXPECT_EQ(state.currentProfile, 2);
  EXPECT_EQ(state.savedLiftDistance, 20);
  EXPECT_EQ(state.profileSlots, twinState.profileSlots);
  EXPECT_NE(state.profileSlots[1].length, 0);
  EXPECT_EQ(state.currentProfile, twinState.currentProfile);
  EXPECT_EQ(state.savedLiftDistance, twinState.savedLiftDistance);
}

TEST_F(VeltctlOnTheBed, DevicesListsEachMouseByLocationInEitherMode) {
  HidrawMouse& normal = addMouse("normal");
  HidrawMouse& bootloader = addMouse("bootloader");
  ASSERT_TRUE(bootloader.changeState([](MouseState& state) {
    state.mode = MouseMode::kBootloader;
    return true;
  }));
  normal.plug("3-1.4");
  bootloader.plug("1-2");
  ChildRun run = veltctl({"devices"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "bootloader " + bootloader.vendorNode() + " location 0x01200000\n" +
                         "normal " + normal.vendorNode() + " location 0x03140000\n");
  // info takes the mouse in normal mode, wherever it is.
  run = veltctl({"info"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "firmware 0.46\nprofile 0\n");

  normal.unplug();
  bootloader.unplug();
  run = veltctl({"devices"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "no VELT mouse found\n");
}

// A node this user may not open: the way to get access, not "no mouse".
TEST_F(VeltctlOnTheBed, ANodeClosedToTheUserIsNamedWithTheWayIn) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const std::string node = mouse.vendorNode();
  std::vector<std::string> asUser;
  if (::geteuid() == 0) {
    // As an ordinary user, the node root's alone, as without the udev rule.
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "running as root without setpriv";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "running as root and there is no user nobody to run as";
    ASSERT_TRUE(bed->setNodeAccess(node, 0600, 0, 0));
    asUser = {"/usr/bin/setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
              "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
  } else {
    ASSERT_TRUE(bed->setNodeAccess(node, 0, ::geteuid(), ::getegid()));
  }
  std::vector<std::string> argv = asUser;
  argv.insert(argv.end(), {VELTCTL_BINARY, "info"});
  const ChildRun run = runChild(argv, folder.path());
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(run.err.find("cannot open " + node + ": permission denied"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("packaging/70-velt.rules"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the VELT mouse is attached but cannot be opened\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("no VELT mouse found"), std::string::npos) << run.err;
}

// The mouse leaves in the middle of a command: the step and "was lost", exit 3, and
// nothing of the user's files or the mouse's state is lost.
TEST_F(VeltctlOnTheBed, AMouseLostPartwayIsToldAndNothingIsLost) {
  const std::string profiles = writeProfiles();
  const std::string kept = filesIn(profiles);
  const struct Case {
    const char* what;
    std::vector<std::string> args;
    long transfer;  // the vendor interface's transfer that finds the mouse gone
    const char* err;
  } cases[] = {
      // Inside the second profile's image.
      {"apply", {"apply", "--profiles", profiles}, 20, "apply: the VELT mouse was lost\n"},
      {"lift-off test", {"lod", "test", "10"}, 1, "Test_LOD: the VELT mouse was lost\n"},
      {"version", {"info"}, 3, "Get_fw_version: the VELT mouse was lost\n"},
      {"switch", {"switch", "4"}, 3, "Set_current_profile_id 4: the VELT mouse was lost\n"},
  };
  for (const Case& c : cases) {
    HidrawMouse& mouse = addMouse(std::string("mouse-") + c.what);
    mouse.plug("1-2");
    const MouseState before = mouse.state();
    mouse.unplugAtTransfer(c.transfer);
    const ChildRun run = veltctl(c.args);
    EXPECT_EQ(run.status, 3) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(mouse.plugged()) << c.what;
    EXPECT_EQ(filesIn(profiles), kept) << c.what;
    // The mouse kept what it had; plugged in again, it answers.
    const MouseState after = mouse.state();
    EXPECT_EQ(after.firmwareVersion, before.firmwareVersion) << c.what;
    EXPECT_EQ(after.currentProfile, before.currentProfile) << c.what;
    EXPECT_FALSE(std::filesystem::exists(mouse.stateDir() + "/mouse-state.bad")) << c.what;
    mouse.plug("1-3");
    const ChildRun info = veltctl({"info"});
    EXPECT_EQ(info.status, 0) << c.what << ": " << info.err;
    mouse.unplug();
  }
}

// An update: the mouse leaves as the normal product, comes as its bootloader on
// another node, and returns in normal mode on a third, running the new firmware.
TEST_F(VeltctlOnTheBed, AnUpdateFollowsTheMouseThroughItsBootloader) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const ChildRun run = veltctl({"update", "--yes", "--package", VELT_DEMO_PACKAGE_DIR},
                               {"VELT_TEST_CLOCK_SPEEDUP=100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("updated: the mouse runs firmware 0.47\n"), std::string::npos) << run.out;
  EXPECT_EQ(mouse.state().firmwareVersion, kDemoFirmwareVersion);
  const std::vector<HidrawMouse::Arrival> arrivals = mouse.arrivals();
  ASSERT_EQ(arrivals.size(), 3u);
  EXPECT_EQ(arrivals[0].product, kNormalProductId);
  EXPECT_EQ(arrivals[1].product, kBootloaderProductId);
  EXPECT_EQ(arrivals[2].product, kNormalProductId);
  EXPECT_NE(arrivals[1].vendorNode, arrivals[0].vendorNode);
  EXPECT_NE(arrivals[2].vendorNode, arrivals[1].vendorNode);
  EXPECT_NE(arrivals[2].vendorNode, arrivals[0].vendorNode);
  EXPECT_EQ(veltctl({"info"}).out, "firmware 0.47\nprofile 0\n");
}

// Unplugged while its bootloader takes the firmware: the update says the mouse was lost
// and the mouse keeps its old firmware; plugged in again it waits in its bootloader,
// and the next update finishes.
TEST_F(VeltctlOnTheBed, AnUpdateCutShortByUnpluggingLosesNothing) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  // Past the version, the request and the start: in the tenth block or so.
  mouse.unplugAtTransfer(100);
  ChildRun run = veltctl({"update", "--yes", "--package", VELT_DEMO_PACKAGE_DIR},
                         {"VELT_TEST_CLOCK_SPEEDUP=100"});
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(run.err.find(": the VELT mouse was lost\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("updated:"), std::string::npos) << run.out;
  EXPECT_FALSE(mouse.plugged());
  EXPECT_EQ(mouse.state().firmwareVersion, kFirstFirmwareVersion);
  EXPECT_EQ(mouse.state().mode, MouseMode::kBootloader);

  mouse.plug("1-2");
  EXPECT_EQ(mouse.shownProduct(), kBootloaderProductId);
  run = veltctl({"update", "--yes", "--package", VELT_DEMO_PACKAGE_DIR},
                {"VELT_TEST_CLOCK_SPEEDUP=100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("the mouse waits in its bootloader"), std::string::npos) << run.out;
  EXPECT_EQ(mouse.state().firmwareVersion, kDemoFirmwareVersion);
}

}  // namespace
}  // namespace velt::test
