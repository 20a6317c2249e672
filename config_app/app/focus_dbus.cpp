/*
 * Serves the focus object on a D-Bus connection and offers a helper for asynchronous calls.
 * FocusReceiver registers itself as a virtual object and claims the service name. handleMessage
 * accepts only WindowActivated with three strings and a numeric pid; it answers the caller,
 * resolves the pid to an executable and hands a FocusedWindow to the callback. The destructor
 * undoes only the registrations that succeeded.
 */
#include "config_app/app/focus_dbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QMetaType>
#include <QVariant>

#include <unistd.h>

#include <cmath>
#include <optional>

#include "config_app/focus/process_executable.h"

namespace velt {

namespace {

// A pid as any D-Bus number; nullopt for another type. Negative or fractional: unknown.
std::optional<long> pidFrom(const QVariant& value) {
  // Any D-Bus integer type can carry the pid. An out-of-range value becomes 0 (unknown) and does
  // not reject the call: -5 gives 0, and 1234 gives 1234.
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar: {
      qlonglong pid = value.toLongLong();
      return pid > 0 && pid <= 0x7fffffff ? pid : 0;
    }
    case QMetaType::Double: {
      // A double is accepted only when it is whole and in range: 1234.0 gives 1234, while 1234.5
      // or 0.5 give 0.
      double pid = value.toDouble();
      return pid >= 1 && pid <= 0x7fffffff && std::floor(pid) == pid ? static_cast<long>(pid) : 0;
    }
    default:
      // Any other type, such as a pid sent as a string, turns the call into an InvalidArgs error.
      return std::nullopt;
  }
}

bool isText(const QVariant& value) {
  return value.metaType().id() == QMetaType::QString;
}

}  // namespace

void callAsync(const QDBusConnection& bus, const QDBusMessage& call, QObject& context,
               std::function<void(const QDBusMessage&)> then) {
  // The call times out after 5000 ms, so `then` still runs, with an error reply, when the desktop
  // never answers. The watcher is a child of context and dies with it.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), &context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context,
                   [watcher, then = std::move(then)] {
                     // deleteLater rather than delete, because the watcher is still emitting
                     // finished.
                     watcher->deleteLater();
                     then(watcher->reply());
                   });
}

FocusReceiver::FocusReceiver(std::function<void(const FocusedWindow&)> onFocus, QDBusConnection bus)
    : m_onFocus(std::move(onFocus)), m_bus(std::move(bus)) {
  // Without a bus nothing is registered, so the destructor has nothing to undo.
  if (!m_bus.isConnected()) {
    m_strError = "There is no D-Bus session bus to receive the desktop's focus changes.";
    return;
  }
  // Both results are kept because one can succeed while the other fails; only the part that
  // succeeded is undone later.
  m_bObjectRegistered = m_bus.registerVirtualObject(kFocusObject, this);
  m_bServiceOwned = m_bus.registerService(kFocusService);
  if (!m_bServiceOwned || !m_bObjectRegistered)
    m_strError = std::string("The D-Bus name ") + kFocusService +
                 " is taken by another program: focus changes cannot be received.";
}

FocusReceiver::~FocusReceiver() {
  if (m_bObjectRegistered) m_bus.unregisterObject(kFocusObject);
  if (m_bServiceOwned) m_bus.unregisterService(kFocusService);
}

QString FocusReceiver::introspect(const QString&) const {
  return QStringLiteral(
      "<interface name=\"com.corvel.VELTPLUS.Focus\">"
      "<method name=\"WindowActivated\">"
      "<arg name=\"appId\" type=\"s\" direction=\"in\"/>"
      "<arg name=\"wmInstance\" type=\"s\" direction=\"in\"/>"
      "<arg name=\"wmClass\" type=\"s\" direction=\"in\"/>"
      "<arg name=\"pid\" type=\"i\" direction=\"in\"/>"
      "</method>"
      "</interface>");
}

bool FocusReceiver::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  // An empty interface is accepted, since a D-Bus caller may leave it out.
  if (message.interface() != kFocusInterface && !message.interface().isEmpty()) return false;
  if (message.member() != QLatin1String("WindowActivated")) return false;
  QVariantList args = message.arguments();
  // The argument count is checked first, so args[3] is never read out of range. args[0] to args[2]
  // are read only once a pid was found, which means there are four arguments.
  std::optional<long> pid = args.size() == 4 ? pidFrom(args[3]) : std::nullopt;
  if (!pid || !isText(args[0]) || !isText(args[1]) || !isText(args[2])) {
    connection.send(message.createErrorReply(
        QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
        QStringLiteral("WindowActivated takes the app id, WM_CLASS instance and class (strings) "
                       "and the pid (a number), not %1")
            .arg(message.signature())));
    return true;
  }
  FocusedWindow window;
  window.appId = args[0].toString().toStdString();
  window.wmInstance = args[1].toString().toStdString();
  window.wmClass = args[2].toString().toStdString();
  window.executable = executableOfProcess(*pid);
  // A pid equal to this process's own marks the program's own window; pid 0 never matches.
  window.ownWindow = *pid == static_cast<long>(getpid());
  m_bReceived = true;
  // The reply goes out before onFocus runs, so the caller is not kept waiting by the callback.
  connection.send(message.createReply());
  if (m_onFocus) m_onFocus(window);
  return true;
}

}  // namespace velt
