/*
 * Wraps a file descriptor in a Qt read notifier: each time the event loop sees the descriptor
 * readable, the moved-in callback runs; destroying the watch deletes the notifier and stops it.
 */
#include "toolkit/descriptor_watch.h"

#include <QSocketNotifier>

#include <utility>

namespace velt {

struct DescriptorWatch::Notifier {
  QSocketNotifier socket;
  explicit Notifier(int fd) : socket(fd, QSocketNotifier::Read) {}
};

DescriptorWatch::DescriptorWatch(int fd, std::function<void()> onReadable)
    : notifier_(std::make_unique<Notifier>(fd)) {
  QObject::connect(&notifier_->socket, &QSocketNotifier::activated,
                   [callback = std::move(onReadable)] { callback(); });
}

DescriptorWatch::~DescriptorWatch() = default;

}  // namespace velt
