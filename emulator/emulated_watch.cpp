// The emulated mouse's hot-plug notifications: the state folder is watched with
// inotify, and every change to it is a reason to look at which product the mouse
// shows on the bus now.

#include <utility>

#include "emulator/emulated_hid_host.h"

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace velt {
namespace {

#ifdef __linux__
class EmulatedWatch : public HidWatch {
 public:
  EmulatedWatch(std::shared_ptr<StateDir> dir, int fd) : dir_(std::move(dir)), fd_(fd) {
    shown_ = productShown(*dir_);
  }
  ~EmulatedWatch() override { ::close(fd_); }

  int fd() const override { return fd_; }

  std::vector<HidChange> readChanges() override {
    alignas(inotify_event) char buffer[4096];
    while (::read(fd_, buffer, sizeof buffer) > 0) {
    }
    std::vector<HidChange> changes;
    const uint16_t present = productShown(*dir_);
    if (present == shown_) return changes;
    if (shown_ != 0) changes.push_back({HidChange::Kind::kRemoved, pathOf(shown_)});
    if (present != 0) changes.push_back({HidChange::Kind::kAdded, pathOf(present)});
    shown_ = present;
    return changes;
  }

 private:
  std::string pathOf(uint16_t product) const { return emulatedMousePath(dir_->path(), product); }

  const std::shared_ptr<StateDir> dir_;
  const int fd_;
  uint16_t shown_ = 0;
};
#endif

}  // namespace

std::unique_ptr<HidWatch> EmulatedHidHost::watch() {
#ifdef __linux__
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return nullptr;
  // The state file is replaced by a rename, which the folder sees as a move into it.
  if (::inotify_add_watch(fd, dir_->path().c_str(), IN_MOVED_TO) < 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<EmulatedWatch>(dir_, fd);
#else
  return nullptr;
#endif
}

}  // namespace velt
