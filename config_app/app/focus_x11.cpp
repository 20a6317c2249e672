// Following the focus on X11: the window manager publishes the focused window as the
// root window's _NET_ACTIVE_WINDOW (EWMH); a PropertyNotify on the root tells each
// change. The connection is this source's own, its descriptor watched in Qt's loop.
#include <xcb/xcb.h>

#include <QSocketNotifier>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "config_app/app/focus_sources.h"
#include "config_app/focus/process_executable.h"

namespace velt {

namespace {

// xcb allocates replies with malloc, so they are released with std::free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

class X11FocusSource : public FocusSource {
 public:
  X11FocusSource() {
    const char* display = getenv("DISPLAY");
    m_strDisplay = display ? display : "";
    int screenNumber = 0;
    // xcb_connect never returns null; a failed connection is reported by xcb_connection_has_error.
    // With a null name it uses $DISPLAY and sets screenNumber to that display's screen, while
    // m_strDisplay only appears in messages.
    m_pConnection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_pConnection)) {
      m_strProblem = "VELTPLUS cannot reach the X server at DISPLAY \"" + m_strDisplay + "\".";
      return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection));
    // Steps the root iterator forward to the screen that $DISPLAY chose, screen 0 by default.
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    m_root = screens.data->root;
    // Each atom costs one blocking round trip. With only_if_exists 0, a missing atom is created
    // rather than coming back as NONE.
    m_activeWindowAtom = atom("_NET_ACTIVE_WINDOW");
    m_pidAtom = atom("_NET_WM_PID");
    m_supportedAtom = atom("_NET_SUPPORTED");
  }

  ~X11FocusSource() override {
    m_pNotifier.reset();
    xcb_disconnect(m_pConnection);
  }

  std::string name() const override { return "X11"; }

  std::string problem() const override {
    if (!m_strProblem.empty()) return m_strProblem;
    if (!m_bManagerPublishes)
      return "The window manager does not publish the focused window (_NET_ACTIVE_WINDOW).";
    return "";
  }

  void start(std::function<void(const FocusedWindow&)> onFocus) override {
    if (!m_strProblem.empty() || m_pNotifier) return;
    m_onFocus = std::move(onFocus);
    // The subscription comes before the first read, so a change made between reading the current
    // window and handling events is still noticed.
    uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_pConnection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_pConnection);
    m_pNotifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_pConnection),
                                                    QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    m_bManagerPublishes = managerPublishesActiveWindow();
    report(activeWindow());
    // The replies waited for above may have pulled events into xcb's queue, which the descriptor
    // will not announce; this drains them.
    readEvents();
  }

 private:
  xcb_atom_t atom(const char* atomName) {
    auto cookie =
        xcb_intern_atom(m_pConnection, 0, static_cast<uint16_t>(std::strlen(atomName)), atomName);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_pConnection, cookie, nullptr),
                                         &std::free);
    // A failed request gives XCB_ATOM_NONE.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // The value of a window's property, as raw bytes; empty where it has none.
  std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                       uint32_t maxWords = 1024) {
    // maxWords counts 32-bit units, so the default reads up to 4096 bytes. A reply of type NONE
    // means the window has no such property.
    auto cookie = xcb_get_property(m_pConnection, 0, window, name, type, 0, maxWords);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_pConnection, cookie, nullptr),
                                          &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE) return "";
    auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
  }

  uint32_t word(const std::string& value) const {
    uint32_t number = 0;
    // Takes the first four bytes in host order. A shorter value gives 0, so no _NET_ACTIVE_WINDOW
    // becomes XCB_WINDOW_NONE.
    if (value.size() >= sizeof number) std::memcpy(&number, value.data(), sizeof number);
    return number;
  }

  bool managerPublishesActiveWindow() {
    std::string supported = property(m_root, m_supportedAtom, XCB_ATOM_ATOM, 4096);
    // _NET_SUPPORTED is a list of 4-byte atoms. If the list lacks the atom, an existing
    // _NET_ACTIVE_WINDOW still counts as published.
    for (size_t at = 0; at + 4 <= supported.size(); at += 4)
      if (word(supported.substr(at, 4)) == m_activeWindowAtom) return true;
    return !property(m_root, m_activeWindowAtom, XCB_ATOM_WINDOW).empty();
  }

  xcb_window_t activeWindow() {
    return word(property(m_root, m_activeWindowAtom, XCB_ATOM_WINDOW));
  }

  // Handles every event xcb has, including those it read while waiting for a reply
  // (which the descriptor no longer announces), until none is left.
  void readEvents() {
    for (;;) {
      bool activeChanged = false;
      while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection)) {
        // The mask strips the bit that marks events sent with SendEvent.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
          auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
          // Only the root's _NET_ACTIVE_WINDOW counts; any number of notifications in one pass
          // give a single report.
          if (notify->window == m_root && notify->atom == m_activeWindowAtom) activeChanged = true;
          if (notify->window == m_root && notify->atom == m_supportedAtom)
            m_bManagerPublishes = managerPublishesActiveWindow();
        }
        std::free(event);
      }
      // Errors are checked only after the queue is drained, because events read before the failure
      // are still handled.
      if (xcb_connection_has_error(m_pConnection)) {
        m_strProblem =
            "The connection to the X server at DISPLAY \"" + m_strDisplay + "\" was lost.";
        m_pNotifier->setEnabled(false);
        return;
      }
      if (!activeChanged) return;
      // A change notification shows that the manager does publish the window, whatever
      // _NET_SUPPORTED says.
      m_bManagerPublishes = true;
      // Reporting sends property requests, and their replies can queue more events, so the loop
      // polls again until a pass finds no change.
      report(activeWindow());
    }
  }

  // Reports the window unless it is the one reported last; no window (0) as an empty one.
  void report(xcb_window_t window) {
    // Repeated notifications for the same window report nothing. The first report always goes out,
    // even for no window.
    if (m_bReported && window == m_lastWindow) return;
    m_bReported = true;
    m_lastWindow = window;
    FocusedWindow focused;
    if (window != XCB_WINDOW_NONE) {
      // WM_CLASS is the instance name and the class name, each ended by a NUL.
      std::string wmClass = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
      // For example, "xterm\0XTerm\0" gives instance "xterm" and class "XTerm". Without a NUL, the
      // whole value is the instance and the class stays empty.
      size_t end = wmClass.find('\0');
      focused.wmInstance = wmClass.substr(0, end);
      if (end != std::string::npos) {
        std::string rest = wmClass.substr(end + 1);
        focused.wmClass = rest.substr(0, rest.find('\0'));
      }
      // A window without _NET_WM_PID gives pid 0, which never counts as this program's own.
      uint32_t pid = word(property(window, m_pidAtom, XCB_ATOM_CARDINAL));
      focused.executable = executableOfProcess(pid);
      focused.ownWindow = pid != 0 && pid == static_cast<uint32_t>(getpid());
    }
    if (m_onFocus) m_onFocus(focused);
  }

  std::string m_strDisplay;
  std::string m_strProblem;
  xcb_connection_t* m_pConnection = nullptr;
  xcb_window_t m_root = XCB_WINDOW_NONE;
  xcb_atom_t m_activeWindowAtom = XCB_ATOM_NONE;
  xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
  xcb_atom_t m_supportedAtom = XCB_ATOM_NONE;
  // Starts true, so problem() reports nothing about the window manager before start() has checked.
  bool m_bManagerPublishes = true;
  bool m_bReported = false;
  xcb_window_t m_lastWindow = XCB_WINDOW_NONE;
  std::unique_ptr<QSocketNotifier> m_pNotifier;
  std::function<void(const FocusedWindow&)> m_onFocus;
};

}  // namespace

std::unique_ptr<FocusSource> makeX11FocusSource() {
  return std::make_unique<X11FocusSource>();
}

}  // namespace velt
