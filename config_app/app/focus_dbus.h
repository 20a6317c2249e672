#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>

#include <functional>
#include <string>

#include "config_app/focus/focus_source.h"

namespace velt {

// The D-Bus object that the KWin script and the GNOME Shell extension call on each
// activation, on the session bus:
//   service com.corvel.VELTPLUS, object /Focus, interface com.corvel.VELTPLUS.Focus,
//   WindowActivated(s appId, s wmInstance, s wmClass, i pid)
// Any field may be empty; pid 0 is unknown. The pid may come as any D-Bus number (a
// KWin script's numbers arrive as doubles).
inline constexpr char kFocusService[] = "com.corvel.VELTPLUS";
inline constexpr char kFocusObject[] = "/Focus";
inline constexpr char kFocusInterface[] = "com.corvel.VELTPLUS.Focus";

// Sends a method call and runs `then` with the reply (or the error reply) in Qt's loop,
// as long as `context` lives: the UI never waits for the desktop.
void callAsync(const QDBusConnection& bus, const QDBusMessage& call, QObject& context,
               std::function<void(const QDBusMessage&)> then);

class FocusReceiver : public QDBusVirtualObject {
 public:
  // Takes the service name and registers the object; error() tells when either failed.
  explicit FocusReceiver(std::function<void(const FocusedWindow&)> onFocus,
                         QDBusConnection bus = QDBusConnection::sessionBus());
  ~FocusReceiver() override;

  // Empty when registered; otherwise one sentence for the user.
  const std::string& error() const { return m_strError; }
  // Whether a caller has reported a window yet.
  bool hasReceived() const { return m_bReceived; }

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  std::function<void(const FocusedWindow&)> m_onFocus;
  QDBusConnection m_bus;
  std::string m_strError;
  bool m_bServiceOwned = false;
  bool m_bObjectRegistered = false;
  bool m_bReceived = false;
};

}  // namespace velt
