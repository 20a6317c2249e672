#include "tests/kernel/hidraw_bed.h"

#include <fcntl.h>
#include <link.h>
#include <linux/hidraw.h>
#include <linux/input.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "device/hid_device.h"
#include "emulator/emulated_hid_host.h"
#include "emulator/fault_list.h"
#include "emulator/state_dir.h"
#include "tests/kernel/mouse_descriptors.h"

namespace velt::test {

// One hidraw node and what the kernel knows of its HID device.
struct HidrawMouse::Node {
  HidrawBed* bed = nullptr;
  HidrawMouse* mouse = nullptr;
  std::string devnode;  // "/dev/hidraw3"
  std::string name;     // HID_NAME, what HIDIOCGRAWNAME answers
  std::string phys;     // HID_PHYS
  std::vector<uint8_t> descriptor;
  uint16_t product = 0;
  bool vendor = false;  // the interface the emulated mouse answers feature reports on
  bool gone = false;    // left the bus; guarded by the bed's mutex
  UMockdevIoctlBase* handler = nullptr;
};

namespace {

// hidraw's major number is given out at boot; this is a typical one.
constexpr int kHidrawMajor = 241;
constexpr int kUsbDeviceMajor = 189;
constexpr auto kFollowPeriod = std::chrono::milliseconds(20);
// A mouse told to restart does so by itself when no program reads the status.
constexpr auto kUnreadStatusRestart = std::chrono::milliseconds(500);
constexpr const char* kPreload = "libumockdev-preload.so.0";

std::string format(const char* pattern, unsigned value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The bus number of a port name "BUS-PORT[.PORT...]".
unsigned busOf(const std::string& port) {
  return static_cast<unsigned>(std::strtoul(port.c_str(), nullptr, 10));
}

// Adds a device with its attributes and udev properties (name, value, name, value...).
// The testbed synthesizes its "add" uevent.
std::string addDevice(UMockdevTestbed* testbed, const char* subsystem, const std::string& name,
                      const std::string& parent, const std::vector<std::string>& attributes,
                      const std::vector<std::string>& properties) {
  auto terminated = [](const std::vector<std::string>& list) {
    std::vector<gchar*> pointers;
    for (const std::string& s : list) pointers.push_back(const_cast<gchar*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
  };
  std::vector<gchar*> a = terminated(attributes), p = terminated(properties);
  gchar* path =
      umockdev_testbed_add_devicev(testbed, subsystem, name.c_str(),
                                   parent.empty() ? nullptr : parent.c_str(), a.data(), p.data());
  std::string result = path ? path : "";
  g_free(path);
  return result;
}

}  // namespace

// The handler thread reaches the bed through the node the handler was attached for.
struct IoctlEntry {
  static gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    HidrawMouse::Node& node = *static_cast<HidrawMouse::Node*>(data);
    node.bed->answer(node, client);
    return TRUE;
  }
};

HidrawMouse::HidrawMouse(HidrawBed& bed, std::string stateDir)
    : bed_(bed), stateDirPath_(std::move(stateDir)) {
  std::string error;
  std::unique_ptr<StateDir> transfers = StateDir::open(stateDirPath_, error);
  dir_ = StateDir::open(stateDirPath_, error);
  if (!transfers || !dir_) throw std::runtime_error(stateDirPath_ + ": " + error);
  host_ = std::make_unique<EmulatedHidHost>(std::move(transfers), FaultList{});
  setCable(false);
}

void HidrawMouse::plug(const std::string& port) {
  std::lock_guard lock(bed_.mutex_);
  if (!port_.empty()) bed_.removeLocked(*this);
  port_ = port;
  transfers_ = 0;
  unplugAt_ = -1;
  setCable(true);
  bed_.showLocked(*this, host_->productOnBus());
}

void HidrawMouse::unplug() {
  std::lock_guard lock(bed_.mutex_);
  pullCableLocked();
}

// The emulated mouse has a cable of its own: without power it neither answers nor
// goes on restarting, and `veltctl --emulate` sees it unplugged as well.
void HidrawMouse::setCable(bool plugged) {
  changeState([&](MouseState& state) {
    state.unplugged = !plugged;
    return true;
  });
}

void HidrawMouse::pullCableLocked() {
  bed_.removeLocked(*this);
  port_.clear();
  setCable(false);
}

void HidrawMouse::unplugAtTransfer(long transfers) {
  std::lock_guard lock(bed_.mutex_);
  unplugAt_ = transfers_ + transfers;
}

bool HidrawMouse::plugged() const {
  std::lock_guard lock(bed_.mutex_);
  return !port_.empty();
}

std::string HidrawMouse::port() const {
  std::lock_guard lock(bed_.mutex_);
  return port_;
}

uint16_t HidrawMouse::shownProduct() const {
  std::lock_guard lock(bed_.mutex_);
  return shown_;
}

std::vector<std::string> HidrawMouse::nodes() const {
  std::lock_guard lock(bed_.mutex_);
  std::vector<std::string> names;
  for (const Node* node : nodes_) names.push_back(node->devnode);
  return names;
}

std::string HidrawMouse::vendorNode() const {
  std::lock_guard lock(bed_.mutex_);
  for (const Node* node : nodes_) {
    if (node->vendor) return node->devnode;
  }
  return "";
}

long HidrawMouse::transfers() const {
  std::lock_guard lock(bed_.mutex_);
  return transfers_;
}

std::vector<HidrawMouse::Arrival> HidrawMouse::arrivals() const {
  std::lock_guard lock(bed_.mutex_);
  return arrivals_;
}

bool HidrawMouse::changeState(const std::function<bool(MouseState& state)>& change) {
  return dir_->transact(change);
}

MouseState HidrawMouse::state() {
  MouseState copy;
  dir_->transact([&](MouseState& state) {
    copy = state;
    return true;
  });
  return copy;
}

std::string HidrawBed::unavailableReason() {
  const char* preload = ::getenv("LD_PRELOAD");
  if (!preload || !std::strstr(preload, kPreload)) {
    return std::string(kPreload) +
           " is not preloaded (run under ctest, umockdev-wrapper, or with LD_PRELOAD=" + kPreload +
           ")";
  }
  bool loaded = false;
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "libumockdev-preload")) {
          *static_cast<bool*>(found) = true;
        }
        return 0;
      },
      &loaded);
  if (!loaded) return std::string(kPreload) + " is named in LD_PRELOAD but did not load";
  return "";
}

HidrawBed::HidrawBed() {
  testbed_ = umockdev_testbed_new();
  gchar* root = umockdev_testbed_get_root_dir(testbed_);
  root_ = root;
  g_free(root);
  // A program run as another user (the access test) must see the bed, not its nodes.
  ::chmod(root_.c_str(), 0755);
  follower_ = std::thread([this] { follow(); });
}

HidrawBed::~HidrawBed() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  looked_.notify_all();
  follower_.join();
  // The testbed ends its handler thread; only then may the nodes it answers for go.
  g_object_unref(testbed_);
  for (const std::unique_ptr<HidrawMouse::Node>& node : nodes_) g_object_unref(node->handler);
}

HidrawMouse& HidrawBed::addMouse(const std::string& stateDir) {
  std::lock_guard lock(mutex_);
  mice_.push_back(std::unique_ptr<HidrawMouse>(new HidrawMouse(*this, stateDir)));
  return *mice_.back();
}

std::string HidrawBed::root() const {
  return root_;
}

bool HidrawBed::setNodeAccess(const std::string& node, mode_t mode, uid_t owner, gid_t group) {
  const std::string file = root_ + node;
  return ::chmod(file.c_str(), mode) == 0 && ::chown(file.c_str(), owner, group) == 0;
}

bool HidrawBed::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (done()) return true;
    // Two looks: one that may have begun before `done` was checked, and a whole one.
    const long wanted = looks_ + 2;
    if (!looked_.wait_until(lock, deadline, [&] { return looks_ >= wanted; })) return done();
  }
}

std::string HidrawBed::usbRootLocked(unsigned bus) {
  const std::string name = "usb" + std::to_string(bus);
  const std::string path = "/sys/devices/" + name;
  if (std::find(usbRoots_.begin(), usbRoots_.end(), name) != usbRoots_.end()) return path;
  usbRoots_.push_back(name);
  return addDevice(testbed_, "usb", name, "",
                   {"idVendor", "1d6b", "idProduct", "0002", "busnum", std::to_string(bus),
                    "devnum", "1", "bDeviceClass", "09"},
                   {"DEVTYPE", "usb_device", "BUSNUM", format("%03u", bus), "DEVNUM", "001"});
}

void HidrawBed::showLocked(HidrawMouse& mouse, uint16_t product) {
  if (mouse.shown_ == product && !mouse.syspaths_.empty()) return;
  removeLocked(mouse);
  if (product != 0) addLocked(mouse, product);
}

void HidrawBed::addLocked(HidrawMouse& mouse, uint16_t product) {
  const std::string& port = mouse.port_;
  const unsigned bus = busOf(port);
  const unsigned devnum = static_cast<unsigned>(nextDevnum_++);
  const std::string vid = format("%04x", kVeltVendorId), pid = format("%04x", product);
  const std::string name = product == kBootloaderProductId ? "VELT Mouse Bootloader" : "VELT Mouse";
  const std::vector<HidInterface> interfaces = mouseInterfaces(product);
  const std::string usb = addDevice(
      testbed_, "usb", port, usbRootLocked(bus),
      {"idVendor",       vid,
       "idProduct",      pid,
       "bcdDevice",      "0102",
       "busnum",         std::to_string(bus),
       "devnum",         std::to_string(devnum),
       "manufacturer",   "VELT",
       "product",        name,
       "bDeviceClass",   "00",
       "bNumInterfaces", format("%2u", static_cast<unsigned>(interfaces.size())),
       "speed",          "12"},
      {"DEVTYPE", "usb_device", "PRODUCT", vid + "/" + pid + "/102", "BUSNUM", format("%03u", bus),
       "DEVNUM", format("%03u", devnum), "MAJOR", std::to_string(kUsbDeviceMajor), "MINOR",
       std::to_string((bus - 1) * 128 + devnum - 1)});
  mouse.syspaths_ = {usb};
  mouse.shown_ = product;
  for (const HidInterface& interface : interfaces) {
    const std::string interfaceName = port + ":1." + std::to_string(interface.number);
    const std::string usbInterface = addDevice(
        testbed_, "usb", interfaceName, usb,
        {"bInterfaceNumber", format("%02x", interface.number), "bInterfaceClass", "03",
         "bInterfaceSubClass", format("%02x", interface.subClass), "bInterfaceProtocol",
         format("%02x", interface.protocol), "bAlternateSetting", " 0", "bNumEndpoints", "01"},
        {"DEVTYPE", "usb_interface", "PRODUCT", vid + "/" + pid + "/102", "INTERFACE",
         "3/" + std::to_string(interface.subClass) + "/" + std::to_string(interface.protocol)});
    const std::string hidId =
        "0003:0000" + format("%04X", kVeltVendorId) + ":0000" + format("%04X", product);
    const std::string phys = "usb-0000:00:14.0-" + port.substr(port.find('-') + 1) + "/input" +
                             std::to_string(interface.number);
    const std::string hid = addDevice(
        testbed_, "hid",
        format("0003:%04X:", kVeltVendorId) + format("%04X", product) +
            format(".%04X", static_cast<unsigned>(nextHidDevice_++)),
        usbInterface, {},
        {"HID_ID", hidId, "HID_NAME", "VELT " + name, "HID_PHYS", phys, "HID_UNIQ", "", "MODALIAS",
         "hid:b0003g0001v0000" + format("%04X", kVeltVendorId) + "p0000" + format("%04X", product),
         "DRIVER", "hid-generic"});
    std::vector<uint8_t> descriptor = interface.descriptor;
    umockdev_testbed_set_attribute_binary(testbed_, hid.c_str(), "report_descriptor",
                                          descriptor.data(), static_cast<gint>(descriptor.size()));

    auto node = std::make_unique<HidrawMouse::Node>();
    const int minor = nextHidraw_++;
    node->bed = this;
    node->mouse = &mouse;
    node->devnode = "/dev/hidraw" + std::to_string(minor);
    node->name = "VELT " + name;
    node->phys = phys;
    node->descriptor = interface.descriptor;
    node->product = product;
    node->vendor = interface.carriesFeatureReports;
    // Before the node exists: one opened before its handler is attached stays without
    // one and answers every ioctl ENOTTY.
    node->handler = umockdev_ioctl_base_new();
    g_signal_connect(node->handler, "handle-ioctl", G_CALLBACK(IoctlEntry::onIoctl), node.get());
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(testbed_, node->devnode.c_str(), node->handler, &error)) {
      const std::string why = error ? error->message : "no reason given";
      g_clear_error(&error);
      throw std::runtime_error("cannot attach an ioctl handler to " + node->devnode + ": " + why);
    }
    const std::string raw =
        addDevice(testbed_, "hidraw", "hidraw" + std::to_string(minor), hid,
                  {"dev", std::to_string(kHidrawMajor) + ":" + std::to_string(minor)},
                  {"DEVNAME", node->devnode, "MAJOR", std::to_string(kHidrawMajor), "MINOR",
                   std::to_string(minor)});
    // The kernel's link from the class entry to the HID device, which the testbed
    // does not make, and the node itself, which it only records the numbers of.
    umockdev_testbed_set_attribute_link(testbed_, raw.c_str(), "device", "..");
    const std::string file = root_ + node->devnode;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw std::runtime_error("cannot make " + file + ": " + std::strerror(errno));
    ::close(fd);
    ::chmod(file.c_str(), 0666);  // as a udev rule for the logged-in user would
    mouse.syspaths_.insert(mouse.syspaths_.end(), {usbInterface, hid, raw});
    if (node->vendor) mouse.arrivals_.push_back({product, node->devnode});
    mouse.nodes_.push_back(node.get());
    nodes_.push_back(std::move(node));
  }
}

void HidrawBed::removeLocked(HidrawMouse& mouse) {
  for (HidrawMouse::Node* node : mouse.nodes_) node->gone = true;
  // Children first, each announcing its own removal, as the kernel does.
  for (auto path = mouse.syspaths_.rbegin(); path != mouse.syspaths_.rend(); ++path) {
    umockdev_testbed_uevent(testbed_, path->c_str(), "remove");
    umockdev_testbed_remove_device(testbed_, path->c_str());
  }
  for (HidrawMouse::Node* node : mouse.nodes_) ::unlink((root_ + node->devnode).c_str());
  mouse.syspaths_.clear();
  mouse.nodes_.clear();
  mouse.shown_ = 0;
}

void HidrawBed::follow() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    lookAtMice();
    ++looks_;
    looked_.notify_all();
    looked_.wait_for(lock, kFollowPeriod, [this] { return stopping_; });
  }
}

void HidrawBed::lookAtMice() {
  for (const std::unique_ptr<HidrawMouse>& mouse : mice_) {
    if (mouse->port_.empty()) continue;
    // The emulated mouse counts the time a restart takes in discoveries, and one also
    // begins a restart it was told to make once the host has read the command's
    // status. The bed passes them only while the mouse is away, or when the status
    // has gone unread for a while: passed at once, they would take the mouse off the
    // bus between a program's command and its status read.
    const bool restartPending = mouse->state().restartAfterStatus;
    mouse->restartWaited_ =
        restartPending ? mouse->restartWaited_ + kFollowPeriod : std::chrono::milliseconds(0);
    uint16_t product = mouse->host_->productOnBus();
    if (product == 0 || mouse->restartWaited_ >= kUnreadStatusRestart) {
      std::optional<std::vector<HidDeviceInfo>> present = mouse->host_->enumerate();
      product = present && !present->empty() ? present->front().productId : 0;
    }
    showLocked(*mouse, product);
  }
}

void HidrawBed::answer(HidrawMouse::Node& node, UMockdevIoctlClient* client) {
  const unsigned long request = umockdev_ioctl_client_get_request(client);
  UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
  const unsigned type = _IOC_TYPE(request), number = _IOC_NR(request);
  const size_t size = _IOC_SIZE(request);
  {
    std::lock_guard lock(mutex_);
    if (node.gone) {
      umockdev_ioctl_client_complete(client, -1, ENODEV);
      return;
    }
  }
  if (type != 'H') {
    umockdev_ioctl_client_complete(client, -1, ENOTTY);
    return;
  }
  GError* error = nullptr;
  UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, size, &error);
  if (!data) {
    g_clear_error(&error);
    umockdev_ioctl_client_complete(client, -1, EFAULT);
    return;
  }
  long result = -ENOTTY;
  auto answerText = [&](const std::string& text) {
    const size_t length = std::min(text.size() + 1, size);
    std::memcpy(data->data, text.c_str(), length);
    result = static_cast<long>(length);
  };
  switch (number) {
    case _IOC_NR(HIDIOCGRDESCSIZE): {
      const int descriptorSize = static_cast<int>(node.descriptor.size());
      std::memcpy(data->data, &descriptorSize, sizeof descriptorSize);
      result = 0;
      break;
    }
    case _IOC_NR(HIDIOCGRDESC): {
      uint32_t wanted = 0;
      std::memcpy(&wanted, data->data, sizeof wanted);
      if (wanted > HID_MAX_DESCRIPTOR_SIZE - 1) {
        result = -EINVAL;
        break;
      }
      const size_t length = std::min<size_t>(wanted, node.descriptor.size());
      std::memcpy(data->data + offsetof(hidraw_report_descriptor, value), node.descriptor.data(),
                  length);
      result = 0;
      break;
    }
    case _IOC_NR(HIDIOCGRAWINFO): {
      hidraw_devinfo info{};
      info.bustype = BUS_USB;
      info.vendor = static_cast<int16_t>(kVeltVendorId);
      info.product = static_cast<int16_t>(node.product);
      std::memcpy(data->data, &info, sizeof info);
      result = 0;
      break;
    }
    case _IOC_NR(HIDIOCGRAWNAME(0)):
      answerText(node.name);
      break;
    case _IOC_NR(HIDIOCGRAWPHYS(0)):
      answerText(node.phys);
      break;
    case _IOC_NR(HIDIOCSFEATURE(0)):
    case _IOC_NR(HIDIOCGFEATURE(0)):
      result = transfer(node, number == _IOC_NR(HIDIOCSFEATURE(0)), data->data, size);
      break;
    default:
      break;
  }
  umockdev_ioctl_client_complete(client, result < 0 ? -1 : result,
                                 result < 0 ? static_cast<int>(-result) : 0);
  g_object_unref(data);
}

long HidrawBed::transfer(HidrawMouse::Node& node, bool isSet, uint8_t* data, size_t length) {
  // Interfaces without feature reports stall the control request.
  if (!node.vendor || length == 0) return -EPIPE;
  HidrawMouse& mouse = *node.mouse;
  {
    std::lock_guard lock(mutex_);
    ++mouse.transfers_;
    if (mouse.unplugAt_ >= 0 && mouse.transfers_ >= mouse.unplugAt_) {
      mouse.unplugAt_ = -1;
      mouse.pullCableLocked();
    }
    if (node.gone) return -ENODEV;
  }
  size_t received = length;
  const int status = isSet ? mouse.host_->setReport(node.product, data, length)
                           : mouse.host_->getReport(node.product, data, received);
  if (status == 0) return static_cast<long>(isSet ? length : received);
  // Gone: unplugged, or restarted into its other mode, leaving the bus with this node.
  return status == kHidDeviceGone ? -ENODEV : -EPIPE;
}

}  // namespace velt::test
