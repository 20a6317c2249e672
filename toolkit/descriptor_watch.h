#pragma once

#include <functional>
#include <memory>

namespace velt {

// Calls `onReadable` on the UI thread's loop whenever `fd` has something to read, for
// as long as the watch lives. The descriptor stays its owner's; it must outlive the
// watch, and `onReadable` must read what woke it, or it is called again at once.
class DescriptorWatch {
 public:
  DescriptorWatch(int fd, std::function<void()> onReadable);
  ~DescriptorWatch();
  DescriptorWatch(const DescriptorWatch&) = delete;
  DescriptorWatch& operator=(const DescriptorWatch&) = delete;

 private:
  struct Notifier;
  std::unique_ptr<Notifier> notifier_;
};

}  // namespace velt
