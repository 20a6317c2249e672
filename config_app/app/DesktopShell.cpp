/*
 * Ties the main window to the desktop: a tray icon whose menu shows the window or quits, and a
 * close request that hides the window where there is a tray and quits where there is none. SIGTERM
 * and SIGINT become QApplication::quit through a socket pair that the event loop watches. The tray
 * is created at most once: at once for a hidden window, otherwise after the visible window's first
 * paint, or after two seconds. A LanguageChange seen on the application rewords the tray.
 */
#include "config_app/app/DesktopShell.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <csignal>

#include "base/log.h"
#include "base/wording.h"
#include "config_app/app/VELTConfig.h"
#include "config_app/main/VELTView.h"
#include "toolkit/KivWindow.h"
#include "toolkit/platform/program_icon.h"
#include "toolkit/platform/qt_windows.h"

namespace velt {

namespace {

constexpr std::chrono::milliseconds kTrayAtTheLatest{2000};

// The write end of the signal pipe; a signal handler may only write to it.
int gSignalWriteFd = -1;

// Runs in signal context, so it only writes one byte, the signal number as a char, to the socket.
// Before watchQuitSignals has succeeded it does nothing.
void onQuitSignal(int signal) {
  char byte = static_cast<char>(signal);
  if (gSignalWriteFd >= 0) (void)!write(gSignalWriteFd, &byte, 1);
}

}  // namespace

DesktopShell::DesktopShell(VELTConfig& config) : config_(config) {
  QWidget* window = widgetOf(config_.window());
  // A visible window puts the tray off until its first paint, which this event filter catches. The
  // timer covers a window that never paints, and trayAsked_ makes whichever comes second do
  // nothing.
  if (window->isVisible()) {
    window->installEventFilter(this);
    // A window that never paints (minimised at once) still gets its tray.
    QTimer::singleShot(kTrayAtTheLatest, this, [this] { createTray(); });
  } else {
    createTray();
  }
  watchQuitSignals();
  config_.window().setOnCloseRequest([this] { closeRequested(); });
  // A change of language reaches the application as a LanguageChange event.
  QCoreApplication::instance()->installEventFilter(this);
}

// Clears the callbacks that capture this, so the view and the window never call into a destroyed
// shell, and gives both signals back their default action.
DesktopShell::~DesktopShell() {
  config_.view().setMouseStatusListener({});
  config_.window().setOnCloseRequest({});
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

bool DesktopShell::eventFilter(QObject* watched, QEvent* event) {
  // Returns false so the event still reaches every other receiver.
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
    rewordTray();
    return false;
  }
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // After this paint, not inside it.
    QMetaObject::invokeMethod(
        this, [this] { createTray(); }, Qt::QueuedConnection);
  }
  return false;
}

void DesktopShell::createTray() {
  if (trayAsked_) return;
  trayAsked_ = true;
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    logLine("no system tray: closing the window quits VELTPLUS");
    return;
  }
  // tray_ is set only where a tray exists; closeRequested and rewordTray test it to tell the two
  // cases apart.
  tray_ = std::make_unique<QSystemTrayIcon>(programIcon());
  // Whether the mouse is connected and which profile it is on, kept current.
  config_.view().setMouseStatusListener([this](const std::string& status) {
    // The status arrives as a source text and is translated here, as rewordTray does.
    if (tray_) tray_->setToolTip(QString::fromStdString(wording(status.c_str())));
  });
  // The menu has no parent; the connection below deletes it once the tray is destroyed.
  auto* menu = new QMenu();
  showAction_ = menu->addAction(QString(), [this] { config_.showWindow(); });
  quitAction_ = menu->addAction(QString(), [] { QApplication::quit(); });
  tray_->setContextMenu(menu);
  // Gives the two actions, created with empty texts, their words in the current language.
  rewordTray();
  QObject::connect(tray_.get(), &QObject::destroyed, menu, &QObject::deleteLater);
  QObject::connect(tray_.get(), &QSystemTrayIcon::activated, this,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     // Only a plain click shows the window; a context click is left to the menu.
                     if (reason == QSystemTrayIcon::Trigger) config_.showWindow();
                   });
  tray_->show();
}

void DesktopShell::rewordTray() {
  if (!tray_) return;
  tray_->setToolTip(QString::fromStdString(wording(config_.view().mouseStatus().c_str())));
  showAction_->setText(QCoreApplication::translate("DesktopShell", "Show VELTPLUS"));
  //: Ends the program (the tray menu's last item).
  quitAction_->setText(QCoreApplication::translate("DesktopShell", "Quit"));
}

void DesktopShell::closeRequested() {
  if (tray_)
    config_.hideWindow();
  else
    QApplication::quit();
}

void DesktopShell::watchQuitSignals() {
  int fds[2];
  // SOCK_CLOEXEC keeps both ends out of child processes. If the pair cannot be made, the signals
  // keep their default action and end the program outright.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    logLine("cannot watch SIGTERM and SIGINT");
    return;
  }
  gSignalWriteFd = fds[1];
  signalNotifier_ = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
  QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, this, [fd = fds[0]] {
    char byte;
    (void)!read(fd, &byte, 1);
    QApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls interrupted by the signal resume instead of failing.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace velt
