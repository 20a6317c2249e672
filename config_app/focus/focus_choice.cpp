/*
 * Decides from the session's environment variables how the focused application can be followed,
 * and names a wlroots source. fromProcess reads five variables, each empty when unset.
 * chooseFocusDesktop first decides whether the session is Wayland, then checks the lower-cased
 * names in XDG_CURRENT_DESKTOP for kde and gnome. Only after that does it call the caller's probe
 * for the wlroots protocol.
 */
#include "config_app/focus/focus_choice.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace velt {

namespace {

std::string variable(const char* name) {
  const char* value = getenv(name);
  // An unset variable and an empty one look the same to callers.
  return value ? value : "";
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> desktopNames(const std::string& currentDesktop) {
  std::vector<std::string> names;
  std::istringstream list(currentDesktop);
  // "ubuntu:GNOME" gives {"ubuntu", "gnome"}; empty pieces such as those from "::" are skipped.
  for (std::string name; std::getline(list, name, ':');)
    if (!name.empty()) names.push_back(lower(name));
  return names;
}

bool names(const std::vector<std::string>& desktops, const std::string& wanted) {
  return std::find(desktops.begin(), desktops.end(), wanted) != desktops.end();
}

// A session says what it is in XDG_SESSION_TYPE; where that is unset or says neither
// (a program started from a terminal or a test), the display variables tell.
bool onWayland(const SessionEnvironment& env) {
  std::string type = lower(env.sessionType);
  if (type == "wayland") return true;
  if (type == "x11") return false;
  // A type such as "tty" or none at all falls to WAYLAND_DISPLAY: set means Wayland.
  return !env.waylandDisplay.empty();
}

}  // namespace

SessionEnvironment SessionEnvironment::fromProcess() {
  return {variable("XDG_SESSION_TYPE"), variable("WAYLAND_DISPLAY"), variable("DISPLAY"),
          variable("XDG_CURRENT_DESKTOP"), variable("SWAYSOCK")};
}

FocusDesktop chooseFocusDesktop(const SessionEnvironment& env,
                                const std::function<bool()>& offersForeignToplevel) {
  // Outside Wayland, a DISPLAY means X11; without one, nothing can be followed.
  if (!onWayland(env)) return env.display.empty() ? FocusDesktop::None : FocusDesktop::X11;
  std::vector<std::string> desktops = desktopNames(env.currentDesktop);
  // KDE is chosen over GNOME when both are listed.
  if (names(desktops, "kde")) return FocusDesktop::KWin;
  if (names(desktops, "gnome")) return FocusDesktop::GnomeShell;
  // The probe runs only with a Wayland display; an empty function counts as no.
  if (!env.waylandDisplay.empty() && offersForeignToplevel && offersForeignToplevel())
    return FocusDesktop::Wlroots;
  return FocusDesktop::None;
}

std::string wlrootsSourceName(const SessionEnvironment& env) {
  // SWAYSOCK decides before any desktop name.
  if (!env.swaySock.empty()) return "wlroots (sway)";
  std::vector<std::string> desktops = desktopNames(env.currentDesktop);
  if (desktops.empty()) return "wlroots";
  // The first entry keeps its case: "Hyprland:wlroots" gives "wlroots (Hyprland)".
  std::string first = env.currentDesktop.substr(0, env.currentDesktop.find(':'));
  return "wlroots (" + first + ")";
}

}  // namespace velt
