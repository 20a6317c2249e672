/*
 * Implements the HidHost seam over hidapi on hidraw nodes. enumerate lists every interface, takes
 * each one's location ID from its node path, and lets markFeatureInterfaces mark the interfaces
 * using each node's report descriptor. open checks the node's permissions before hidapi, so that a
 * user without access gets the udev-rules hint. Each HidapiConnection turns hidapi failures into
 * kHidDeviceGone or -1. hid_init runs once, lazily, on the first enumerate or open.
 */
#include "device/hidapi_host.h"

#include <hidapi/hidapi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "device/hidraw_sysfs.h"
#include "device/hidraw_watch.h"
#include "device/report_descriptor.h"

namespace velt {
namespace {

class HidapiConnection : public HidConnection {
 public:
  HidapiConnection(hid_device* device, std::string path)
      : device_(device), path_(std::move(path)) {}
  // Destroying a connection closes its handle; close nulls device_, so a later close or the
  // destructor never calls hid_close twice.
  ~HidapiConnection() override { close(); }

  int setFeatureReport(const uint8_t* data, size_t length) override {
    // After close, transfers return -1, a plain failure rather than kHidDeviceGone.
    if (!device_) return -1;
    return hid_send_feature_report(device_, data, length) < 0 ? failure(errno) : 0;
  }

  int getFeatureReport(uint8_t* data, size_t& length) override {
    if (!device_) return -1;
    const int received = hid_get_feature_report(device_, data, length);
    if (received < 0) return failure(errno);
    // hid_get_feature_report returns the byte count with the report ID included; the clamp keeps
    // length within the capacity the caller passed in.
    length = std::min(static_cast<size_t>(received), length);
    return 0;
  }

  int close() override {
    if (device_) hid_close(device_);
    device_ = nullptr;
    return 0;
  }

 private:
  // A device that has left the bus is told from one that refused the report: the
  // kernel answers ENODEV (or ENXIO, ESHUTDOWN on the way out), or the node is gone.
  int failure(int error) const {
    // errno is taken as the argument before access runs, because access overwrites it. When the
    // error is none of these, a node path that no longer exists (ENOENT) still counts as gone; any
    // other outcome counts as a refused report.
    const bool gone = error == ENODEV || error == ENXIO || error == ESHUTDOWN ||
                      (::access(path_.c_str(), F_OK) != 0 && errno == ENOENT);
    return gone ? kHidDeviceGone : -1;
  }

  hid_device* device_;
  const std::string path_;
};

class HidapiHost : public HidHost {
 public:
  std::optional<std::vector<HidDeviceInfo>> enumerate() override {
    if (!initialised()) return std::nullopt;
    std::vector<HidDeviceInfo> devices;
    // hid_enumerate with vendor and product 0 matches every device; filtering for the mouse
    // happens in the device layer.
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* d = list; d; d = d->next) {
      HidDeviceInfo info;
      info.vendorId = d->vendor_id;
      info.productId = d->product_id;
      // A null path becomes empty, and the location ID is then looked up from that empty path.
      info.path = d->path ? d->path : "";
      info.locationId = hidrawLocationId(info.path);
      info.interfaceNumber = d->interface_number;
      devices.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    markFeatureInterfaces(devices,
                          [](const std::string& node) { return hidrawReportDescriptor(node); });
    return devices;
  }

  std::unique_ptr<HidConnection> open(const HidDeviceInfo& device, std::string& error) override {
    // Only EACCES gives the permission message; a missing or otherwise unusable node falls through
    // to hid_open_path and its strerror text.
    if (::access(device.path.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
      error = "cannot open " + device.path +
              ": permission denied; install the VELT package, or for a build from source "
              "packaging/70-velt.rules into /etc/udev/rules.d, and plug the mouse in again";
      return nullptr;
    }
    if (!initialised()) {
      error = "cannot open " + device.path + ": hidapi could not be initialised";
      return nullptr;
    }
    hid_device* handle = hid_open_path(device.path.c_str());
    if (!handle) {
      error = "cannot open " + device.path + ": " + std::strerror(errno);
      return nullptr;
    }
    return std::make_unique<HidapiConnection>(handle, device.path);
  }

  std::unique_ptr<HidWatch> watch() override { return makeUdevHidrawWatch(); }

 private:
  static bool initialised() {
    // As a function-local static, hid_init runs once even across threads, and a failure is
    // remembered, so every later call fails the same way.
    static const bool ok = hid_init() == 0;
    return ok;
  }
};

}  // namespace

std::unique_ptr<HidHost> makeHidapiHost() {
  return std::make_unique<HidapiHost>();
}

}  // namespace velt
