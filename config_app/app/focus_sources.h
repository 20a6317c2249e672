#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config_app/focus/focus_source.h"

namespace velt {

// Each desktop's source, for makeFocusSource() and for tests that start one directly.

// X11: the root window's _NET_ACTIVE_WINDOW, over a connection of its own to $DISPLAY.
std::unique_ptr<FocusSource> makeX11FocusSource();

// wlroots compositors: the foreign-toplevel-management protocol, over a connection of
// its own to $WAYLAND_DISPLAY. The protocol gives no pid: a window is this program's own
// when its app id is one of `ownAppIds`. Where Qt's Wayland client library was not
// found at build time, a source that says so.
std::unique_ptr<FocusSource> makeWlrootsFocusSource(std::string name,
                                                    std::vector<std::string> ownAppIds);
// Whether the compositor at $WAYLAND_DISPLAY offers zwlr_foreign_toplevel_manager_v1.
bool waylandOffersForeignToplevel();

// KDE Plasma: a KWin script, loaded over D-Bus, calls the focus object back.
std::unique_ptr<FocusSource> makeKWinFocusSource(std::string scriptPath);
// Where the installed KWin script is: beside the program's data
// (PREFIX/share/velt/kwin/velt-focus.js), else in the XDG data folders.
std::string installedKWinScript();

// GNOME Shell: the extension "VELTPLUS focus" calls the focus object back.
std::unique_ptr<FocusSource> makeGnomeFocusSource();

}  // namespace velt
