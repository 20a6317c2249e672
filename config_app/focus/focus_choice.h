#pragma once

#include <functional>
#include <string>

namespace velt {

// Which way of following the focus suits the session.
enum class FocusDesktop { None, X11, Wlroots, KWin, GnomeShell };

// The session's variables that tell its display server and desktop.
struct SessionEnvironment {
  std::string sessionType;     // XDG_SESSION_TYPE: "wayland", "x11", "tty" or empty
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string display;         // DISPLAY
  std::string currentDesktop;  // XDG_CURRENT_DESKTOP, a colon-separated list ("ubuntu:GNOME")
  std::string swaySock;        // SWAYSOCK, set by sway for its clients

  static SessionEnvironment fromProcess();
};

// KDE Plasma on Wayland follows through KWin, GNOME on Wayland through GNOME Shell, any
// other Wayland compositor through the wlroots protocol where `offersForeignToplevel`
// says the compositor offers it (asked only then), X11 where there is only a DISPLAY.
// On Wayland X11 is never used: XWayland's clients are reported by the compositor.
FocusDesktop chooseFocusDesktop(const SessionEnvironment& env,
                                const std::function<bool()>& offersForeignToplevel);

// The name a wlroots compositor's source shows: "wlroots (sway)", "wlroots (Hyprland)",
// "wlroots".
std::string wlrootsSourceName(const SessionEnvironment& env);

}  // namespace velt
