/*
 * Picks the focus source for the running session. chooseFocusDesktop weighs the process
 * environment, and may use the Wayland probe, to choose between X11, KWin, GNOME Shell and wlroots
 * compositors. It returns nullptr when none applies, and the caller treats that as a desktop that
 * cannot be followed.
 */
#include "config_app/app/focus_sources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include "config_app/focus/focus_choice.h"

namespace velt {

std::unique_ptr<FocusSource> makeFocusSource() {
  SessionEnvironment env = SessionEnvironment::fromProcess();
  switch (chooseFocusDesktop(env, waylandOffersForeignToplevel)) {
    case FocusDesktop::X11:
      return makeX11FocusSource();
    case FocusDesktop::KWin:
      return makeKWinFocusSource(installedKWinScript());
    case FocusDesktop::GnomeShell:
      return makeGnomeFocusSource();
    case FocusDesktop::Wlroots: {
      // Qt names this program's Wayland windows by its desktop file name, else by its
      // executable's.
      std::vector<std::string> ownAppIds{
          QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()};
      // Both names are kept, so a window is recognized as this program's whichever of the two it
      // carries.
      if (!QGuiApplication::desktopFileName().isEmpty())
        ownAppIds.push_back(QGuiApplication::desktopFileName().toStdString());
      return makeWlrootsFocusSource(wlrootsSourceName(env), std::move(ownAppIds));
    }
    case FocusDesktop::None:
      break;
  }
  return nullptr;
}

}  // namespace velt
