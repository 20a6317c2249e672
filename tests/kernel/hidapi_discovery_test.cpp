/*
 * Tests, on the KernelTest fixture, how the device layer finds and talks to emulated mice that
 * show up as USB, HID and hidraw devices. The areas covered are listing the vendor's interfaces,
 * picking a mouse by location, telling normal mode from bootloader mode by product, and the
 * hot-plug watch. Each test adds mice, plugs them at a port such as "1-2", and drives the slot
 * functions (Open_device, Get_fw_version, ...). It then checks the emulated mouse's state or a
 * node's ioctl answers. After an unplug or re-enumeration the old nodes answer ENODEV and new ones
 * appear, and discovery must follow them.
 */
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "device/bootloader.h"
#include "device/commands.h"
#include "device/hidapi_host.h"
#include "emulator/mouse_state.h"
#include "tests/kernel/kernel_fixture.h"

namespace velt::test {
namespace {

// Discovery through hidapi's hidraw backend, libudev and sysfs, in this process.
using HidapiDiscovery = KernelTest;

TEST_F(HidapiDiscovery, TakesTheVendorInterfaceOfTheThree) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const std::vector<std::string> nodes = mouse.nodes();
  // The vendor interface plus the two others, which the later test shows refuse feature reports.
  ASSERT_EQ(nodes.size(), 3u);

  std::optional<std::vector<HidDeviceInfo>> listed = listVeltInterfaces();
  ASSERT_TRUE(listed);
  std::vector<std::string> paths, discoverable;
  for (const HidDeviceInfo& info : *listed) {
    EXPECT_EQ(info.productId, kNormalProductId) << info.path;
    // As these expectations show, the bus is the top byte and each port a nibble after it: "1-2"
    // is 0x01200000, "3-1.4" is 0x03140000.
    EXPECT_EQ(info.locationId, 0x01200000u) << info.path;
    paths.push_back(info.path);
    // All three nodes are listed, but only the vendor interface is discoverable for the normal
    // product.
    if (isDiscoverable(info, kNormalProductId)) discoverable.push_back(info.path);
  }
  for (const std::string& node : nodes) {
    EXPECT_NE(std::find(paths.begin(), paths.end(), node), paths.end()) << node;
  }
  EXPECT_EQ(discoverable, std::vector<std::string>{mouse.vendorNode()});

  // Open_device takes the discovered interface into the slot; the commands after it reach the
  // emulated mouse, whose state shows the profile set.
  ASSERT_TRUE(Open_device());
  EXPECT_EQ(slotLocationId(), 0x01200000u);
  uint16_t version = 0;
  EXPECT_EQ(Get_fw_version(version), kResultSuccess);
  EXPECT_EQ(version, kFirstFirmwareVersion);
  EXPECT_EQ(Set_current_profile_id(3), kResultSuccess);
  EXPECT_EQ(mouse.state().currentProfile, 3);
}

TEST_F(HidapiDiscovery, OfTwoMiceTheLowerLocationWins) {
  HidrawMouse& far = addMouse("far");
  HidrawMouse& near = addMouse("near");
  // Plugged in the other order: discovery goes by location, not by node number.
  far.plug("3-1.4");
  near.plug("1-2");
  ASSERT_TRUE(Open_device());
  // "1-2" (0x01200000) is below "3-1.4" (0x03140000), so the near mouse is opened although it was
  // plugged second.
  EXPECT_EQ(slotLocationId(), 0x01200000u);
  ASSERT_EQ(Set_current_profile_id(2), kResultSuccess);
  EXPECT_EQ(near.state().currentProfile, 2);
  EXPECT_EQ(far.state().currentProfile, 0);

  Close_device();
  near.unplug();
  // With the near mouse gone, reopening finds the far one.
  ASSERT_TRUE(Open_device());
  EXPECT_EQ(slotLocationId(), 0x03140000u);
  ASSERT_EQ(Set_current_profile_id(4), kResultSuccess);
  EXPECT_EQ(far.state().currentProfile, 4);
}

TEST_F(HidapiDiscovery, EachModeIsFoundByItsProduct) {
  HidrawMouse& mouse = addMouse();
  // Changed before plugging, so the mouse comes up in bootloader mode with a single node.
  ASSERT_TRUE(mouse.changeState([](MouseState& state) {
    state.mode = MouseMode::kBootloader;
    return true;
  }));
  mouse.plug("2-1");
  EXPECT_EQ(mouse.nodes().size(), 1u);
  // Open_device looks only for the normal product, so it fails while Open_bl_device succeeds.
  EXPECT_FALSE(Open_device());
  EXPECT_TRUE(isMouseAttached(kBootloaderProductId));
  EXPECT_FALSE(isMouseAttached(kNormalProductId));
  ASSERT_TRUE(Open_bl_device());
  EXPECT_EQ(slotLocationId(), 0x02100000u);
  EXPECT_EQ(Send_bl_start(0), kResultSuccess);
  EXPECT_TRUE(mouse.state().transferStarted);
}

TEST_F(HidapiDiscovery, WithoutAMouseNothingIsFound) {
  EXPECT_FALSE(Open_device());
  EXPECT_FALSE(Open_bl_device());
  std::optional<std::vector<HidDeviceInfo>> listed = listVeltInterfaces();
  ASSERT_TRUE(listed);
  // The optional is set and only its vector is empty, so having no mouse is told apart from a
  // failed enumeration.
  EXPECT_TRUE(listed->empty());
}

// The node of a device that left answers ENODEV on a descriptor still open; a replug
// brings new nodes, found by discovery.
TEST_F(HidapiDiscovery, AReplugComesOnNewNodesAndTheOldOnesAreGone) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const std::string oldNode = mouse.vendorNode();
  // Opened directly, outside the slot, to see what an open descriptor gets when its device leaves.
  const int fd = ::open(oldNode.c_str(), O_RDWR);
  ASSERT_GE(fd, 0) << oldNode << ": " << std::strerror(errno);
  hidraw_devinfo info{};
  ASSERT_EQ(::ioctl(fd, HIDIOCGRAWINFO, &info), 0) << std::strerror(errno);
  EXPECT_EQ(static_cast<uint16_t>(info.vendor), kVeltVendorId);
  EXPECT_EQ(static_cast<uint16_t>(info.product), kNormalProductId);
  std::array<uint8_t, 8> report{3, 4};
  // A set-feature of 8 bytes under report ID 3 returns the byte count while the device is present.
  ASSERT_EQ(::ioctl(fd, HIDIOCSFEATURE(report.size()), report.data()), 8) << std::strerror(errno);
  ASSERT_TRUE(Open_device());

  mouse.unplug();
  // Cleared before each call so that the ENODEV checked comes from that call.
  errno = 0;
  EXPECT_EQ(::ioctl(fd, HIDIOCGFEATURE(report.size()), report.data()), -1);
  EXPECT_EQ(errno, ENODEV);
  errno = 0;
  EXPECT_EQ(::ioctl(fd, HIDIOCGRAWINFO, &info), -1);
  EXPECT_EQ(errno, ENODEV);
  ::close(fd);
  EXPECT_LT(::open(oldNode.c_str(), O_RDWR), 0) << oldNode << " still opens";
  // The slot's connection is on the old node too.
  uint16_t version = 0;
  // The slot's open connection fails the same way, giving a transfer failure instead of success.
  EXPECT_EQ(Get_fw_version(version), kResultTransferFailed);
  Close_device();
  EXPECT_FALSE(Open_device());

  mouse.plug("1-3");
  const std::vector<std::string> nodes = mouse.nodes();
  ASSERT_EQ(nodes.size(), 3u);
  // The replug gets fresh node numbers, none of them the old one; port "1-3" gives location
  // 0x01300000.
  EXPECT_EQ(std::find(nodes.begin(), nodes.end(), oldNode), nodes.end());
  ASSERT_TRUE(Open_device());
  EXPECT_EQ(slotLocationId(), 0x01300000u);
  EXPECT_EQ(Get_fw_version(version), kResultSuccess);
}

// The boot mouse and keyboard interfaces give their descriptors and stall feature
// requests, as a device without those reports does.
TEST_F(HidapiDiscovery, OtherInterfacesRefuseFeatureReports) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  for (const std::string& node : mouse.nodes()) {
    const int fd = ::open(node.c_str(), O_RDWR);
    ASSERT_GE(fd, 0) << node;
    int size = 0;
    EXPECT_EQ(::ioctl(fd, HIDIOCGRDESCSIZE, &size), 0) << node;
    EXPECT_GT(size, 0) << node;
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<uint32_t>(size);
    EXPECT_EQ(::ioctl(fd, HIDIOCGRDESC, &descriptor), 0) << node;
    // The first byte, 3, names the report ID asked for.
    std::array<uint8_t, 8> report{3};
    const int got = ::ioctl(fd, HIDIOCGFEATURE(report.size()), report.data());
    if (node == mouse.vendorNode()) {
      EXPECT_EQ(got, 8) << node;
      // A Feature item (0xB1) under report ID 3.
      const uint8_t reportId3[] = {0x85, 0x03};
      const uint8_t* begin = descriptor.value;
      // The vendor descriptor must contain the Report ID item 0x85 0x03.
      EXPECT_NE(std::search(begin, begin + size, std::begin(reportId3), std::end(reportId3)),
                begin + size);
    } else {
      EXPECT_EQ(got, -1) << node;
      // EPIPE stands for the stall the non-vendor interfaces answer with.
      EXPECT_EQ(errno, EPIPE) << node;
    }
    ::close(fd);
  }
}

// A mouse told to restart into its bootloader leaves the bus; the bootloader arrives
// on another node, and after the transfer the mouse comes back in normal mode.
TEST_F(HidapiDiscovery, TheMouseReenumeratesIntoItsBootloaderAndBack) {
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const std::string normalNode = mouse.vendorNode();
  ASSERT_TRUE(Open_device());
  // The mouse restarts into its bootloader, so the next command on the old connection fails.
  ASSERT_EQ(Send_bl_request(), kResultSuccess);
  uint16_t version = 0;
  EXPECT_EQ(Get_fw_version(version), kResultTransferFailed);
  Close_device();
  // The bed follows the mouse on its own thread; waitUntil blocks until it shows the bootloader
  // product.
  ASSERT_TRUE(bed->waitUntil([&] { return mouse.shownProduct() == kBootloaderProductId; }))
      << "the bootloader did not appear";
  const std::string bootloaderNode = mouse.vendorNode();
  EXPECT_NE(bootloaderNode, normalNode);
  EXPECT_FALSE(Open_device());
  ASSERT_TRUE(Open_bl_device());
  ASSERT_EQ(Send_bl_start(0), kResultSuccess);
  // Completing the transfer sends the mouse back to normal mode, on a node different from both
  // earlier ones.
  ASSERT_EQ(Send_bl_complete(), kResultSuccess);
  Close_device();
  ASSERT_TRUE(bed->waitUntil([&] { return mouse.shownProduct() == kNormalProductId; }))
      << "the mouse did not come back in normal mode";
  EXPECT_NE(mouse.vendorNode(), bootloaderNode);
  EXPECT_NE(mouse.vendorNode(), normalNode);
  ASSERT_TRUE(Open_device());
  EXPECT_EQ(Get_fw_version(version), kResultSuccess);
}

// Collects the watch's changes until `count` have come or 10 s have passed.
std::vector<HidChange> changesFrom(HidWatch& watch, size_t count) {
  std::vector<HidChange> changes;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls the watch's descriptor 100 ms at a time; returns fewer than `count` when the deadline
  // passes, or more when one read brings several.
  while (changes.size() < count && std::chrono::steady_clock::now() < deadline) {
    pollfd wake{watch.fd(), POLLIN, 0};
    if (::poll(&wake, 1, 100) <= 0) continue;
    for (HidChange& change : watch.readChanges()) changes.push_back(std::move(change));
  }
  return changes;
}

// One change of `kind` for each node, in the order given.
std::vector<HidChange> each(HidChange::Kind kind, const std::vector<std::string>& nodes) {
  std::vector<HidChange> changes;
  for (const std::string& node : nodes) changes.push_back({kind, node});
  return changes;
}

// The real host's hot-plug watch hears the kernel's uevents: every hidraw node that
// comes and goes, the re-enumeration into the bootloader included.
TEST_F(HidapiDiscovery, TheWatchHearsNodesComeAndGo) {
  // Made before the plug so that all three additions are heard.
  std::unique_ptr<HidWatch> watch = makeHidapiHost()->watch();
  ASSERT_NE(watch, nullptr);
  HidrawMouse& mouse = addMouse();
  mouse.plug("1-2");
  const std::vector<std::string> nodes = mouse.nodes();
  EXPECT_EQ(changesFrom(*watch, 3), each(HidChange::Kind::kAdded, nodes));

  ASSERT_TRUE(Open_device());
  ASSERT_EQ(Send_bl_request(), kResultSuccess);
  ASSERT_TRUE(bed->waitUntil([&] { return mouse.shownProduct() == kBootloaderProductId; }))
      << "the bootloader did not appear";
  // Children first: the last interface's node leaves first.
  std::vector<HidChange> expected = each(HidChange::Kind::kRemoved, {nodes.rbegin(), nodes.rend()});
  expected.push_back({HidChange::Kind::kAdded, mouse.vendorNode()});
  // Three removals, then the bootloader's single node arriving: four changes.
  EXPECT_EQ(changesFrom(*watch, 4), expected);

  const std::string bootloaderNode = mouse.vendorNode();
  mouse.unplug();
  // Unplugging the bootloader removes its one node.
  EXPECT_EQ(changesFrom(*watch, 1), each(HidChange::Kind::kRemoved, {bootloaderNode}));
}

}  // namespace
}  // namespace velt::test
