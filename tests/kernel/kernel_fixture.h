#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/hid_device.h"
#include "device/hid_host.h"
#include "tests/kernel/hidraw_bed.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace velt::test {

// A hidraw test bed with the real hidapi host installed in this process; the test
// skips, saying why, where the bed cannot run.
class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string why = HidrawBed::unavailableReason(); !why.empty()) GTEST_SKIP() << why;
    bed = std::make_unique<HidrawBed>();
    setHidHost(nullptr);
  }
  void TearDown() override {
    Close_device();
    bed.reset();
  }

  // A mouse of the bed with its state in a folder of the test's own.
  HidrawMouse& addMouse(const std::string& name = "mouse") {
    return bed->addMouse(folder.path() + name);
  }

  ScopedHome home;  // for this process and the programs it runs
  TempFolder folder;
  std::unique_ptr<HidrawBed> bed;
};

}  // namespace velt::test
