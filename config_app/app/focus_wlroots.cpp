// Following the focus on wlroots compositors (sway, labwc, Hyprland, river, Wayfire):
// the foreign-toplevel-management protocol lists every toplevel window with its app id
// and states; the one whose state holds "activated" has the focus. The connection is
// this source's own (so it works whether Qt itself runs on Wayland or on XWayland), its
// descriptor watched in Qt's loop.
#include <wayland-client.h>

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config_app/app/focus_sources.h"
#include "qwayland-wlr-foreign-toplevel-management-unstable-v1.h"

namespace velt {

namespace {

// The manager is bound at the lower of this and the version the compositor offers.
constexpr char kManagerInterface[] = "zwlr_foreign_toplevel_manager_v1";
constexpr uint32_t kManagerVersion = 3;

class WlrootsFocusSource;

// One window. Its events come in batches closed by done; only then do they hold.
class Toplevel : public QtWayland::zwlr_foreign_toplevel_handle_v1 {
 public:
  Toplevel(::zwlr_foreign_toplevel_handle_v1* handle, WlrootsFocusSource& source)
      : QtWayland::zwlr_foreign_toplevel_handle_v1(handle), m_source(source) {}
  // destroy() is the protocol's destroy request on this handle. The Toplevel is deleted only
  // through m_toplevels.
  ~Toplevel() override { destroy(); }
  Toplevel(const Toplevel&) = delete;
  Toplevel& operator=(const Toplevel&) = delete;

  const std::string& appId() const { return m_strAppId; }
  bool activated() const { return m_bActivated; }

 protected:
  void zwlr_foreign_toplevel_handle_v1_app_id(const QString& appId) override {
    m_strPendingAppId = appId.toStdString();
  }
  // Each batch sends the complete state list, so a list without activated clears the flag. For
  // example, states {maximized, activated} set it and {maximized} clears it.
  void zwlr_foreign_toplevel_handle_v1_state(wl_array* states) override {
    m_bPendingActivated = false;
    const auto* state = static_cast<const uint32_t*>(states->data);
    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
      if (state[i] == state_activated) m_bPendingActivated = true;
  }
  void zwlr_foreign_toplevel_handle_v1_done() override;
  void zwlr_foreign_toplevel_handle_v1_closed() override;

 private:
  WlrootsFocusSource& m_source;
  // The pending fields collect one batch of events until done() copies them into the committed
  // fields below.
  std::string m_strPendingAppId;
  bool m_bPendingActivated = false;
  std::string m_strAppId;
  bool m_bActivated = false;
};

class Manager : public QtWayland::zwlr_foreign_toplevel_manager_v1 {
 public:
  Manager(wl_registry* registry, uint32_t id, uint32_t version, WlrootsFocusSource& source)
      : QtWayland::zwlr_foreign_toplevel_manager_v1(registry, id, static_cast<int>(version)),
        m_source(source) {}
  // Only frees the client-side proxy; no request is sent to the compositor.
  ~Manager() override { wl_proxy_destroy(reinterpret_cast<wl_proxy*>(object())); }
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

 protected:
  void zwlr_foreign_toplevel_manager_v1_toplevel(
      ::zwlr_foreign_toplevel_handle_v1* handle) override;
  void zwlr_foreign_toplevel_manager_v1_finished() override;

 private:
  WlrootsFocusSource& m_source;
};

// Holds one Wayland connection with its registry, the manager and a Toplevel for each announced
// window. Events flow from the Manager and Toplevels back into this object, which reports a window
// each time it becomes or stays activated under a new app id. Problems found at any step are kept
// in m_strProblem, and any non-empty problem makes start() do nothing.
class WlrootsFocusSource : public FocusSource {
 public:
  WlrootsFocusSource(std::string name, std::vector<std::string> ownAppIds)
      : m_strName(std::move(name)), m_ownAppIds(std::move(ownAppIds)) {
    // The null name connects to the display that $WAYLAND_DISPLAY names.
    m_pDisplay = wl_display_connect(nullptr);
    if (!m_pDisplay) {
      m_strProblem = "VELTPLUS cannot reach the Wayland compositor.";
      return;
    }
    m_pRegistry = wl_display_get_registry(m_pDisplay);
    wl_registry_add_listener(m_pRegistry, &kRegistryListener, this);
    // After this roundtrip, global() has seen every global, so a null m_pManager means the
    // compositor offers no manager.
    wl_display_roundtrip(m_pDisplay);
    if (!m_pManager)
      m_strProblem =
          "The compositor does not tell which window has the focus "
          "(it offers no zwlr_foreign_toplevel_manager_v1).";
  }

  // Teardown runs in dependency order: the notifier stops first, the handles go before the
  // manager, and the display is disconnected last because every proxy belongs to it.
  ~WlrootsFocusSource() override {
    m_pNotifier.reset();
    m_toplevels.clear();
    m_pManager.reset();
    if (m_pRegistry) wl_registry_destroy(m_pRegistry);
    if (m_pDisplay) wl_display_disconnect(m_pDisplay);
  }

  std::string name() const override { return m_strName; }
  std::string problem() const override { return m_strProblem; }

  void start(std::function<void(const FocusedWindow&)> onFocus) override {
    if (!m_strProblem.empty() || m_pNotifier) return;
    m_onFocus = std::move(onFocus);
    m_pNotifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(m_pDisplay), QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // The windows already open, and with them the focused one.
    m_bStarted = true;
    if (wl_display_roundtrip(m_pDisplay) < 0) return lost();
    // Windows announced before the start were taken in without a report.
    if (!m_bReported)
      for (const auto& toplevel : m_toplevels)
        if (toplevel->activated()) report(*toplevel);
    flush();
  }

  void addToplevel(::zwlr_foreign_toplevel_handle_v1* handle) {
    m_toplevels.push_back(std::make_unique<Toplevel>(handle, *this));
  }

  // Reports a window that has just become activated, or one that stayed activated while its app id
  // changed. For example, a batch that leaves the window activated under the same id "foo" reports
  // nothing, while a change from "foo" to "bar" reports "bar".
  void toplevelChanged(const Toplevel& toplevel, bool wasActivated, const std::string& oldAppId) {
    if (!toplevel.activated()) return;
    if (wasActivated && oldAppId == toplevel.appId()) return;
    if (m_bStarted) report(toplevel);
  }

  void report(const Toplevel& toplevel) {
    m_bReported = true;
    FocusedWindow focused;
    focused.appId = toplevel.appId();
    focused.ownWindow =
        std::find(m_ownAppIds.begin(), m_ownAppIds.end(), focused.appId) != m_ownAppIds.end();
    if (m_onFocus) m_onFocus(focused);
  }

  // Deleted after the event that closed it has been dispatched.
  void removeToplevel(const Toplevel& toplevel) { m_closed.push_back(&toplevel); }

  void managerFinished() {
    m_strProblem = "The compositor stopped telling which window has the focus.";
  }

 private:
  static void global(void* data, wl_registry* registry, uint32_t id, const char* interface,
                     uint32_t version) {
    auto* self = static_cast<WlrootsFocusSource*>(data);
    // Only the first manager global is bound; any later one is ignored.
    if (std::strcmp(interface, kManagerInterface) == 0 && !self->m_pManager)
      self->m_pManager =
          std::make_unique<Manager>(registry, id, std::min(version, kManagerVersion), *self);
  }
  // Removed globals are ignored.
  static void globalRemove(void*, wl_registry*, uint32_t) {}
  static constexpr wl_registry_listener kRegistryListener = {global, globalRemove};

  void readEvents() {
    // Reads the socket and dispatches what was read. The pending dispatch then handles events
    // already queued, and closed windows are deleted before requests are flushed.
    if (wl_display_dispatch(m_pDisplay) < 0) return lost();
    wl_display_dispatch_pending(m_pDisplay);
    dropClosed();
    flush();
  }

  void flush() {
    dropClosed();
    // EAGAIN only means the socket buffer is full, and the rest is sent on a later flush; any
    // other failure counts as a lost connection.
    if (wl_display_flush(m_pDisplay) < 0 && errno != EAGAIN) lost();
  }

  void dropClosed() {
    for (const Toplevel* closed : m_closed)
      std::erase_if(m_toplevels,
                    [closed](const auto& toplevel) { return toplevel.get() == closed; });
    m_closed.clear();
  }

  void lost() {
    m_strProblem = "The connection to the Wayland compositor was lost.";
    // Disabling the notifier stops a dead descriptor from waking the loop again and again.
    if (m_pNotifier) m_pNotifier->setEnabled(false);
  }

  std::string m_strName;
  std::vector<std::string> m_ownAppIds;
  std::string m_strProblem;
  wl_display* m_pDisplay = nullptr;
  wl_registry* m_pRegistry = nullptr;
  std::unique_ptr<Manager> m_pManager;
  std::vector<std::unique_ptr<Toplevel>> m_toplevels;
  // Closed windows not yet deleted, matched by address against m_toplevels.
  std::vector<const Toplevel*> m_closed;
  std::unique_ptr<QSocketNotifier> m_pNotifier;
  std::function<void(const FocusedWindow&)> m_onFocus;
  bool m_bStarted = false;
  bool m_bReported = false;
};

// Commits the batch and passes the values from before it, which toplevelChanged needs to tell a
// new activation from a repeat.
void Toplevel::zwlr_foreign_toplevel_handle_v1_done() {
  bool wasActivated = m_bActivated;
  std::string oldAppId = m_strAppId;
  m_strAppId = m_strPendingAppId;
  m_bActivated = m_bPendingActivated;
  m_source.toplevelChanged(*this, wasActivated, oldAppId);
}

void Toplevel::zwlr_foreign_toplevel_handle_v1_closed() {
  m_source.removeToplevel(*this);
}

void Manager::zwlr_foreign_toplevel_manager_v1_toplevel(::zwlr_foreign_toplevel_handle_v1* handle) {
  m_source.addToplevel(handle);
}

void Manager::zwlr_foreign_toplevel_manager_v1_finished() {
  m_source.managerFinished();
}

}  // namespace

std::unique_ptr<FocusSource> makeWlrootsFocusSource(std::string name,
                                                    std::vector<std::string> ownAppIds) {
  return std::make_unique<WlrootsFocusSource>(std::move(name), std::move(ownAppIds));
}

// Probes with a short-lived connection of its own and drops it before returning; false also when
// no compositor can be reached.
bool waylandOffersForeignToplevel() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return false;
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  // Lambdas without captures convert to the plain function pointers the listener needs, and the
  // result goes through the data pointer into offered.
  static constexpr wl_registry_listener kListener = {
      [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
        if (std::strcmp(interface, kManagerInterface) == 0) *static_cast<bool*>(data) = true;
      },
      [](void*, wl_registry*, uint32_t) {}};
  wl_registry_add_listener(registry, &kListener, &offered);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

}  // namespace velt
