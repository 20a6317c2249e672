// Following the focus on GNOME Shell (Wayland; on X11 the X11 source does): the
// extension "VELTPLUS focus" (packaging/gnome-shell/) calls the focus object
// (focus_dbus.h) on each focus change. GNOME Shell runs an extension only once the user
// turned it on, so the source asks the shell about it and says how to.
#include <QDBusArgument>
#include <QDBusVariant>
#include <QStandardPaths>
#include <QString>
#include <QVariantMap>

#include <charconv>
#include <memory>
#include <string>

#include "config_app/app/focus_dbus.h"
#include "config_app/app/focus_sources.h"

namespace velt {

namespace {

constexpr char kShellService[] = "org.gnome.Shell";
constexpr char kShellObject[] = "/org/gnome/Shell";
// GNOME Shell 45 and later load extensions as modules, 43 and 44 as scripts: one
// extension each, both installed; GNOME offers the one that fits.
constexpr char kExtensionUuid[] = "velt-focus@corvel.com";
constexpr char kScriptExtensionUuid[] = "velt-focus-gnome43@corvel.com";
constexpr char kExtensionName[] = "\"VELTPLUS focus\"";
// The extension states GNOME Shell reports (js/misc/extensionUtils.js).
constexpr int kStateEnabled = 1;
constexpr int kStateError = 3;
constexpr int kStateOutOfDate = 4;

std::string extensionProblem(const QVariantMap& info, const std::string& uuid,
                             const std::string& shellVersion) {
  const std::string extension = std::string("The GNOME Shell extension ") + kExtensionName;
  if (info.isEmpty()) {
    QString metadata = QString("gnome-shell/extensions/%1/metadata.json").arg(uuid.c_str());
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, metadata).isEmpty())
      return extension + " is not installed: reinstall VELTPLUS.";
    return extension + " is installed but GNOME Shell has not seen it yet: log out and back in, " +
           "then turn it on in Extensions or run: gnome-extensions enable " + uuid;
  }
  int state = static_cast<int>(info.value("state").toDouble());
  if (state == kStateEnabled) return "";
  if (state == kStateError)
    return extension + " failed in GNOME Shell: " + info.value("error").toString().toStdString();
  if (state == kStateOutOfDate)
    return extension + " does not support GNOME Shell " + shellVersion + ".";
  return extension + " is installed but turned off: turn it on in Extensions or run: " +
         "gnome-extensions enable " + uuid;
}

class GnomeFocusSource : public FocusSource {
 public:
  std::string name() const override { return "GNOME Shell"; }

  std::string problem() const override {
    if (!m_pReceiver) return m_strProblem;
    if (!m_pReceiver->error().empty()) return m_pReceiver->error();
    // A call from the extension proves it runs, whatever was asked before.
    if (m_pReceiver->hasReceived()) return "";
    return m_strProblem;
  }

  void start(std::function<void(const FocusedWindow&)> onFocus) override {
    if (m_pReceiver) return;
    m_pReceiver = std::make_unique<FocusReceiver>(std::move(onFocus), m_bus);
    if (!m_pReceiver->error().empty()) return;
    QDBusMessage version = QDBusMessage::createMethodCall(kShellService, kShellObject,
                                                          "org.freedesktop.DBus.Properties", "Get");
    version << QString("org.gnome.Shell") << QString("ShellVersion");
    callAsync(m_bus, version, *m_pContext, [this](const QDBusMessage& reply) {
      if (reply.type() == QDBusMessage::ErrorMessage) {
        m_strProblem = "GNOME Shell does not answer on the session bus (" +
                       reply.errorMessage().toStdString() +
                       "): the focused window cannot be followed.";
        return;
      }
      m_strShellVersion = qvariant_cast<QDBusVariant>(reply.arguments().value(0))
                              .variant()
                              .toString()
                              .toStdString();
      askAboutExtension();
    });
  }

 private:
  void askAboutExtension() {
    int major = 0;
    std::from_chars(m_strShellVersion.data(), m_strShellVersion.data() + m_strShellVersion.size(),
                    major);
    const char* uuid = major == 0 || major >= 45 ? kExtensionUuid : kScriptExtensionUuid;
    QDBusMessage info = QDBusMessage::createMethodCall(
        kShellService, kShellObject, "org.gnome.Shell.Extensions", "GetExtensionInfo");
    info << QString(uuid);
    callAsync(m_bus, info, *m_pContext, [this, uuid](const QDBusMessage& reply) {
      if (reply.type() == QDBusMessage::ErrorMessage) {
        m_strProblem = "GNOME Shell does not tell about its extensions (" +
                       reply.errorMessage().toStdString() + "): turn on the extension " +
                       kExtensionName + " in Extensions.";
        return;
      }
      QVariantMap map = qdbus_cast<QVariantMap>(reply.arguments().value(0));
      m_strProblem = extensionProblem(map, uuid, m_strShellVersion);
    });
  }

  std::string m_strProblem;
  std::string m_strShellVersion;
  QDBusConnection m_bus = QDBusConnection::sessionBus();
  std::unique_ptr<FocusReceiver> m_pReceiver;
  std::unique_ptr<QObject> m_pContext = std::make_unique<QObject>();
};

}  // namespace

std::unique_ptr<FocusSource> makeGnomeFocusSource() {
  return std::make_unique<GnomeFocusSource>();
}

}  // namespace velt
