#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velt {

// The window that has the keyboard focus, as the desktop tells it. Any field may be
// empty where the desktop does not give it.
struct FocusedWindow {
  std::string appId;       // Wayland app id ("org.gnome.Nautilus", "steam_app_570")
  std::string wmInstance;  // X11 WM_CLASS instance name
  std::string wmClass;     // X11 WM_CLASS class name
  std::string executable;  // file name of the window's executable ("gameone")
  bool ownWindow = false;  // one of this program's own windows
  bool operator==(const FocusedWindow&) const = default;
};

// One desktop's way of telling which window has the focus: X11, wlroots compositors,
// KDE Plasma, GNOME Shell. Each lives in a file of its own behind this interface.
class FocusSource {
 public:
  virtual ~FocusSource() = default;
  // The desktop, as the window names it: "X11", "wlroots (sway)", "KDE Plasma",
  // "GNOME Shell".
  virtual std::string name() const = 0;
  // Empty while following works; otherwise what is missing, one sentence for the user
  // ("The GNOME Shell extension "VELTPLUS focus" is installed but turned off: ...").
  virtual std::string problem() const = 0;
  // Starts following; `onFocus` runs on the UI thread at each focus change (and once
  // for the window focused at the start, where the desktop tells it). Where the focus
  // goes to no window, X11 reports an empty FocusedWindow; the others report nothing.
  virtual void start(std::function<void(const FocusedWindow&)> onFocus) = 0;
};

// The source for the desktop this program runs on, chosen from the session's
// environment; nullptr where none applies (then the window says so).
std::unique_ptr<FocusSource> makeFocusSource();

}  // namespace velt
