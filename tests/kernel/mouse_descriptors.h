#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the mouse's USB interfaces tell the host about themselves: the HID report
// descriptors and names the kernel would read from it, for the hidraw test bed.

namespace velt::test {

struct HidInterface {
  uint8_t number = 0;                  // bInterfaceNumber
  uint8_t subClass = 0;                // 1: boot interface
  uint8_t protocol = 0;                // 1 keyboard, 2 mouse, 0 none
  std::vector<uint8_t> descriptor;     // the HID report descriptor
  bool carriesFeatureReports = false;  // the vendor interface the emulated mouse answers on
};

// The interfaces the mouse shows with product `productId`: in normal mode a boot
// mouse, a keyboard (with a consumer-control collection) and the vendor interface
// with feature reports 3 (8 bytes with the ID), 4 (64) and 5 (1025); in bootloader
// mode the vendor interface alone, with reports 3, 0x20 (8), 0x21 (9) and 0x22 (1025).
std::vector<HidInterface> mouseInterfaces(uint16_t productId);

}  // namespace velt::test
