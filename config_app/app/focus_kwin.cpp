// Following the focus on KDE Plasma (Wayland; on X11 the X11 source does): KWin runs a
// script of ours (packaging/kwin/velt-focus.js), loaded over D-Bus, which calls the
// focus object (focus_dbus.h) on each activation, on Plasma 5.27 and 6.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <memory>
#include <string>

#include "config_app/app/focus_dbus.h"
#include "config_app/app/focus_sources.h"

namespace velt {

namespace {

// Follows the focus on KWin through a KWin script that calls back into a FocusReceiver. start()
// first creates the receiver, then asks KWin's scripting object whether a script under kScriptName
// is loaded, unloads it if so, loads the file from m_strScript and runs it. Every D-Bus step is an
// asynchronous call whose reply handler starts the next step, with m_pContext passed as the
// context of each call. Any failure only sets m_strProblem, which problem() hands out unless the
// receiver has an error of its own.
constexpr char kKWinService[] = "org.kde.KWin";
constexpr char kScriptingObject[] = "/Scripting";
constexpr char kScriptingInterface[] = "org.kde.kwin.Scripting";
constexpr char kScriptInterface[] = "org.kde.kwin.Script";
// The name KWin knows the script by: a copy left by an earlier run is replaced.
constexpr char kScriptName[] = "velt-focus";

// Only the method name is set here; callers append the arguments with <<.
QDBusMessage scripting(const char* method) {
  return QDBusMessage::createMethodCall(kKWinService, kScriptingObject, kScriptingInterface,
                                        method);
}

// Falls back to the error's name when the reply carries no readable message.
std::string errorText(const QDBusMessage& reply) {
  return reply.errorMessage().isEmpty() ? reply.errorName().toStdString()
                                        : reply.errorMessage().toStdString();
}

class KWinFocusSource : public FocusSource {
 public:
  explicit KWinFocusSource(std::string scriptPath) : m_strScript(std::move(scriptPath)) {}

  // The context goes first, before the members its reply handlers use. The unload is sent with
  // NoBlock so that destruction does not wait for KWin, and only once loadScript has answered with
  // a usable id.
  ~KWinFocusSource() override {
    m_pContext.reset();
    if (m_bLoaded) {
      QDBusMessage unload = scripting("unloadScript");
      unload << QString(kScriptName);
      m_bus.call(unload, QDBus::NoBlock);
    }
  }

  std::string name() const override { return "KDE Plasma"; }

  // The receiver's own error, such as a failed registration, takes precedence over the scripting
  // steps' problem.
  std::string problem() const override {
    if (m_pReceiver && !m_pReceiver->error().empty()) return m_pReceiver->error();
    return m_strProblem;
  }

  void start(std::function<void(const FocusedWindow&)> onFocus) override {
    // A second start is ignored once a receiver exists. After a missing script no receiver is
    // made, so a later start checks the file again.
    if (m_pReceiver) return;
    if (m_strScript.empty() || !QFileInfo(QString::fromStdString(m_strScript)).isFile()) {
      m_strProblem = "The KWin script \"" + m_strScript +
                     "\" that reports the focused window is missing: reinstall VELTPLUS.";
      return;
    }
    m_pReceiver = std::make_unique<FocusReceiver>(std::move(onFocus), m_bus);
    // problem() already reports the receiver's error, so nothing is asked of KWin.
    if (!m_pReceiver->error().empty()) return;
    QDBusMessage loaded = scripting("isScriptLoaded");
    loaded << QString(kScriptName);
    callAsync(m_bus, loaded, *m_pContext, [this](const QDBusMessage& reply) {
      if (reply.type() == QDBusMessage::ErrorMessage) return failed(reply);
      // A script under this name that is still loaded is unloaded first. The load follows whatever
      // the unload replies.
      if (reply.arguments().value(0).toBool()) {
        QDBusMessage unload = scripting("unloadScript");
        unload << QString(kScriptName);
        callAsync(m_bus, unload, *m_pContext, [this](const QDBusMessage&) { load(); });
      } else {
        load();
      }
    });
  }

 private:
  void load() {
    QDBusMessage call = scripting("loadScript");
    call << QString::fromStdString(m_strScript) << QString(kScriptName);
    callAsync(m_bus, call, *m_pContext, [this](const QDBusMessage& reply) {
      if (reply.type() == QDBusMessage::ErrorMessage) return failed(reply);
      bool ok = false;
      // The first reply argument is the script's id. A value that is not an integer, or a negative
      // one, means KWin refused the script.
      int id = reply.arguments().value(0).toInt(&ok);
      if (!ok || id < 0) {
        m_strProblem =
            "KWin did not load the script \"" + m_strScript + "\" that reports the focused window.";
        return;
      }
      m_bLoaded = true;
      // Plasma 5.21 and later name a loaded script /Scripting/ScriptN, earlier ones /N.
      run({QString("/Scripting/Script%1").arg(id), QString("/%1").arg(id)});
    });
  }

  // Tries the paths front first, and each reply handler keeps the rest by value. For example, with
  // id 3 it calls run on /Scripting/Script3 and, only if that fails, on /3. When both fail, the
  // last error is the one recorded.
  void run(QStringList paths) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kKWinService, paths.takeFirst(), kScriptInterface, "run");
    callAsync(m_bus, call, *m_pContext, [this, paths](const QDBusMessage& reply) {
      if (reply.type() != QDBusMessage::ErrorMessage) return;
      if (!paths.isEmpty()) return this->run(paths);
      m_strProblem = "KWin loaded the script that reports the focused window but did not run it: " +
                     errorText(reply);
    });
  }

  void failed(const QDBusMessage& reply) {
    m_strProblem = "KWin's scripting does not answer on the session bus (" + errorText(reply) +
                   "): the focused window cannot be followed.";
  }

  std::string m_strScript;
  std::string m_strProblem;
  bool m_bLoaded = false;
  // One session-bus connection, shared by the receiver and every scripting call.
  QDBusConnection m_bus = QDBusConnection::sessionBus();
  std::unique_ptr<FocusReceiver> m_pReceiver;
  std::unique_ptr<QObject> m_pContext = std::make_unique<QObject>();
};

}  // namespace

std::unique_ptr<FocusSource> makeKWinFocusSource(std::string scriptPath) {
  return std::make_unique<KWinFocusSource>(std::move(scriptPath));
}

// For example, a program in /opt/velt/bin finds /opt/velt/bin/../share/velt/kwin/velt-focus.js and
// returns it canonicalized as /opt/velt/share/velt/kwin/velt-focus.js. If neither that nor the XDG
// data folders hold the file, the /usr/share path is returned anyway, so start() names that path
// as missing.
std::string installedKWinScript() {
  const QString relative = QStringLiteral("velt/kwin/velt-focus.js");
  QString besideProgram =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative;
  if (QFileInfo(besideProgram).isFile())
    return QFileInfo(besideProgram).canonicalFilePath().toStdString();
  QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
  return (found.isEmpty() ? QStringLiteral("/usr/share/") + relative : found).toStdString();
}

}  // namespace velt
