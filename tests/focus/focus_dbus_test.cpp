// The D-Bus side of following the focus on KDE Plasma and GNOME Shell, on a private
// session bus: the focus object's contract with any caller (dbus-send), the KWin source
// against a fake KWin whose "run" plays the real script under Node with a fake
// workspace, and the GNOME source against a fake GNOME Shell, whose extensions (both)
// play under Node the same way. KWin and GNOME Shell themselves are not started here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config_app/app/focus_dbus.h"
#include "config_app/app/focus_sources.h"
#include "tests/focus/focus_test_support.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace velt {
namespace {

using test::Child;
using test::FocusRecorder;

// Scripts and the Node harness are read from the source tree, so the tests play the very files
// that get packaged.
const QString kSourceDir = QStringLiteral(VELT_SOURCE_DIR);
// The harness takes a mode, a script path and a JSON list of windows, and plays that script
// against them.
const QString kHarness = kSourceDir + "/tests/focus/focus_js_harness.mjs";

// A window of another program: a `sleep` this test runs, so its pid names "sleep".
struct OtherProgram {
  // Sixty seconds outlasts any one test, and the Child is killed when the OtherProgram goes out of
  // scope. The executable behind its pid is therefore expected as "sleep".
  Child sleeper{"sleep", {"60"}};
  long pid() { return sleeper.process().processId(); }
};

// Builds a dbus-send call of WindowActivated on /Focus. The typed arguments are written as
// "type:value" (for example "int32:42"), so each test picks the D-Bus type of every argument. With
// --print-reply, dbus-send waits for the answer and exits non-zero on an error reply.
QStringList windowActivated(const QStringList& typedArgs) {
  return QStringList{"--session", "--print-reply", "--dest=com.corvel.VELTPLUS", "/Focus",
                     "com.corvel.VELTPLUS.Focus.WindowActivated"} +
         typedArgs;
}

// KWin sends the pid as a double and GNOME as an int32, so every numeric type must be read. A pid
// that is 0, negative or fractional gives an empty executable rather than a refusal. This
// process's own pid gives its executable name and ownWindow true.
TEST(FocusReceiver, TurnsEachCallIntoAFocusChange) {
  OtherProgram other;
  const QString pid = QString::number(other.pid());
  const QString ownPid = QString::number(getpid());
  // The expected fields are, in order: app id, instance, class, executable and whether the window
  // is this program's own.
  struct Case {
    const char* what;
    QStringList args;
    FocusedWindow expected;
  } cases[] = {
      {"GNOME's int32 pid",
       {"string:org.gnome.Nautilus", "string:org.gnome.Nautilus", "string:Org.gnome.Nautilus",
        "int32:" + pid},
       {"org.gnome.Nautilus", "org.gnome.Nautilus", "Org.gnome.Nautilus", "sleep", false}},
      {"KWin's double pid",
       {"string:", "string:steam_app_570", "string:dota2", "double:" + pid},
       {"", "steam_app_570", "dota2", "sleep", false}},
      {"uint32 pid",
       {"string:a", "string:b", "string:c", "uint32:" + pid},
       {"a", "b", "c", "sleep", false}},
      {"int64 pid",
       {"string:a", "string:b", "string:c", "int64:" + pid},
       {"a", "b", "c", "sleep", false}},
      {"this program's own window",
       {"string:com.corvel.VELTPLUS", "string:VELTPLUS", "string:VELTPLUS", "int32:" + ownPid},
       {"com.corvel.VELTPLUS", "VELTPLUS", "VELTPLUS", "focus_dbus_tests", true}},
      {"no pid", {"string:x", "string:", "string:", "int32:0"}, {"x", "", "", "", false}},
      {"a negative pid", {"string:x", "string:", "string:", "int32:-1"}, {"x", "", "", "", false}},
      {"a fractional pid",
       {"string:x", "string:", "string:", "double:1.5"},
       {"x", "", "", "", false}},
  };
  FocusRecorder recorder;
  FocusReceiver receiver(recorder.callback());
  // An empty error means the receiver got the name on the private bus; every later call depends on
  // it.
  ASSERT_EQ(receiver.error(), "");
  EXPECT_FALSE(receiver.hasReceived());
  for (const Case& c : cases) {
    // Counting before the call checks that each call makes exactly one report, not just at least
    // one.
    size_t before = recorder.windows.size();
    std::string errors;
    // The receiver lives in this same process, so Qt's loop must keep running while dbus-send
    // waits; a plain blocking wait would leave the call unanswered until it timed out.
    EXPECT_TRUE(test::runServing("dbus-send", windowActivated(c.args), &errors))
        << c.what << ": " << errors;
    // ASSERT ends the test here, because back() would otherwise compare an older report.
    ASSERT_EQ(recorder.windows.size(), before + 1) << c.what;
    EXPECT_EQ(recorder.windows.back(), c.expected) << c.what;
  }
  EXPECT_TRUE(receiver.hasReceived());
}

// The malformed calls are, in order: too few arguments, too many, a pid sent as a string, a
// non-string app id and a non-string instance. Each must get an error reply, and none may count as
// received.
TEST(FocusReceiver, RefusesMalformedCallsAndChangesNothing) {
  const QStringList bad[] = {
      {"string:a", "string:b", "string:c"},
      {"string:a", "string:b", "string:c", "int32:5", "int32:6"},
      {"string:a", "string:b", "string:c", "string:1234"},
      {"int32:1", "string:b", "string:c", "int32:5"},
      {"string:a", "boolean:true", "string:c", "int32:5"},
  };
  FocusRecorder recorder;
  FocusReceiver receiver(recorder.callback());
  for (const QStringList& args : bad) {
    std::string errors;
    EXPECT_FALSE(test::runServing("dbus-send", windowActivated(args), &errors))
        << args.join(' ').toStdString();
    // dbus-send writes the error reply's text to stderr, which runServing captures.
    EXPECT_NE(errors.find("WindowActivated takes the app id"), std::string::npos) << errors;
  }
  // An unknown member on the same interface is refused as well; only its failure is checked, not
  // its text.
  EXPECT_FALSE(
      test::runServing("dbus-send", {"--session", "--print-reply", "--dest=com.corvel.VELTPLUS",
                                     "/Focus", "com.corvel.VELTPLUS.Focus.Other"}));
  EXPECT_TRUE(recorder.windows.empty());
  EXPECT_FALSE(receiver.hasReceived());
}

TEST(FocusReceiver, SaysWhenAnotherProgramHoldsTheName) {
  // A second, named connection to the same bus claims the name first, so the receiver built next
  // finds it held.
  QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
  ASSERT_TRUE(other.registerService(kFocusService));
  FocusReceiver receiver([](const FocusedWindow&) {});
  EXPECT_EQ(receiver.error(),
            "The D-Bus name com.corvel.VELTPLUS is taken by another program: focus changes "
            "cannot be received.");
  // The name is given up and the named connection dropped, so later tests in this process can
  // claim the name again.
  other.unregisterService(kFocusService);
  QDBusConnection::disconnectFromBus("other");
}

// A desktop's D-Bus service, on a connection of its own, answering by `answer` (an
// invalid message: not handled).
class FakeService : public QDBusVirtualObject {
 public:
  // Each fake gets a connection of its own, so its name and objects are apart from the default
  // connection that the code under test uses. Objects are registered before the name is claimed,
  // so a caller that sees the name can already reach them.
  FakeService(const QString& connectionName, const QString& service, const QStringList& paths,
              std::function<QDBusMessage(const QDBusMessage&)> answer)
      : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)),
        m_strConnection(connectionName),
        m_answer(std::move(answer)) {
    for (const QString& path : paths) EXPECT_TRUE(m_bus.registerVirtualObject(path, this));
    EXPECT_TRUE(m_bus.registerService(service)) << service.toStdString();
  }
  // connectToBus with a name that is still connected returns that same connection. Disconnecting
  // here lets the next case's fake start fresh and frees the service name.
  ~FakeService() override { QDBusConnection::disconnectFromBus(m_strConnection); }

  QString introspect(const QString&) const override { return ""; }
  // Every call is recorded as "path member(arg, arg)", for example "/Scripting
  // isScriptLoaded(velt-focus)", even one that `answer` leaves unhandled. Returning false hands
  // the message back to QtDBus.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    calls.push_back(message.path() + " " + message.member() + "(" + [&] {
      QStringList args;
      for (const QVariant& arg : message.arguments()) args << arg.toString();
      return args.join(", ");
    }() + ")");
    QDBusMessage reply = m_answer(message);
    if (reply.type() == QDBusMessage::InvalidMessage) return false;
    // The reply goes out on the connection the call arrived on.
    connection.send(reply);
    return true;
  }

  // Calls are kept in the order they arrived; the KWin test compares the whole list.
  QStringList calls;

 private:
  QDBusConnection m_bus;
  QString m_strConnection;
  std::function<QDBusMessage(const QDBusMessage&)> m_answer;
};

// Three windows are fed to the harness. The first two carry `pid`, which %1 fills in both places.
// The last carries pid 0, which must give an empty executable.
QString windowsJson(long pid) {
  return QString(R"([{"appId":"org.kde.dolphin","instance":"dolphin","class":"dolphin","pid":%1},)"
                 R"({"appId":"","instance":"steam_app_570","class":"dota2","pid":%1},)"
                 R"({"appId":"org.kde.konsole","instance":"konsole","class":"konsole","pid":0}])")
      .arg(pid);
}

// These match windowsJson in order: "sleep" for the given pid, and "" for the pid-0 window.
std::vector<FocusedWindow> expectedWindows() {
  return {{"org.kde.dolphin", "dolphin", "dolphin", "sleep", false},
          {"", "steam_app_570", "dota2", "sleep", false},
          {"org.kde.konsole", "konsole", "konsole", "", false}};
}

// Tests that play scripts under Node are skipped, not failed, when node is absent from PATH.
bool nodeMissing() {
  return QStandardPaths::findExecutable("node").isEmpty();
}

// KWin's scripting: loadScript answers script 7, whose run() plays the script under Node
// in `mode` (kwin5, kwin6); `runPath` is where the script object is.
struct FakeKWin {
  // loadedBefore answers isScriptLoaded, and unloadScript always succeeds. loadScript records the
  // script path and answers 7. Any other call is left unhandled.
  FakeKWin(const QString& mode, const QString& runPath, long pid, bool loadedBefore)
      : service("kwin", "org.kde.KWin", {"/Scripting", runPath}, [=, this](const QDBusMessage& m) {
          if (m.member() == "isScriptLoaded") return m.createReply(loadedBefore);
          if (m.member() == "unloadScript") return m.createReply(true);
          if (m.member() == "loadScript") {
            scriptPath = m.arguments().value(0).toString();
            return m.createReply(7);
          }
          // The path must be the one the source derives from script 7; the cases use both
          // "/Scripting/Script7" and "/7". The reply goes out at once while Node keeps playing the
          // script in the background.
          if (m.member() == "run" && m.path() == runPath) {
            player = std::make_unique<Child>(
                "node", QStringList{kHarness, mode, scriptPath, windowsJson(pid)});
            return m.createReply();
          }
          return QDBusMessage();
        }) {}
  FakeService service;
  QString scriptPath;
  // Holding the player here keeps it alive until the fake goes, and Child kills it if it is still
  // running then.
  std::unique_ptr<Child> player;
};

TEST(KWinFocus, LoadsTheScriptWhichReportsEachActivation) {
  if (nodeMissing()) GTEST_SKIP() << "node is missing: the KWin script cannot be played";
  const QString script = kSourceDir + "/packaging/kwin/velt-focus.js";
  struct Case {
    const char* what;
    QString mode, runPath;
    bool loadedBefore;
  } cases[] = {
      {"Plasma 6", "kwin6", "/Scripting/Script7", false},
      {"Plasma 5.27, a copy left loaded", "kwin5", "/Scripting/Script7", true},
      {"an older KWin's script object", "kwin5", "/7", false},
  };
  // Each case builds its own sleeper, fake KWin and source, so neither the calls nor the reports
  // carry over between cases.
  for (const Case& c : cases) {
    OtherProgram other;
    FakeKWin kwin(c.mode, c.runPath, other.pid(), c.loadedBefore);
    std::unique_ptr<FocusSource> source = makeKWinFocusSource(script.toStdString());
    EXPECT_EQ(source->name(), "KDE Plasma");
    FocusRecorder recorder;
    source->start(recorder.callback());
    // The script's reports arrive asynchronously, so the test waits for all three from windowsJson
    // before comparing.
    test::waitUntil([&] { return recorder.windows.size() >= 3; },
                    std::string(c.what) + ": three activations from the script");
    EXPECT_EQ(recorder.windows, expectedWindows()) << c.what;
    EXPECT_EQ(source->problem(), "") << c.what;
    EXPECT_EQ(kwin.scriptPath, script) << c.what;
    // The expected sequence is a check whether a copy is loaded, an unload only when one was, the
    // load with the script path and name "velt-focus", then run on the script object.
    QStringList expectedCalls{"/Scripting isScriptLoaded(velt-focus)"};
    if (c.loadedBefore) expectedCalls << "/Scripting unloadScript(velt-focus)";
    expectedCalls << "/Scripting loadScript(" + script + ", velt-focus)";
    expectedCalls << c.runPath + " run()";
    // An exit code of 0 means the harness played the script through without error.
    test::waitUntil([&] { return kwin.player->process().state() == QProcess::NotRunning; },
                    "the script's player to finish");
    EXPECT_EQ(kwin.player->process().exitCode(), 0) << c.what;
    source.reset();  // unloads the script
    // Waits for one call more than the list holds so far, which is the unload that destroying the
    // source sends.
    test::waitUntil([&] { return kwin.service.calls.size() > expectedCalls.size(); },
                    "the script unloaded");
    expectedCalls << "/Scripting unloadScript(velt-focus)";
    EXPECT_EQ(kwin.service.calls, expectedCalls) << c.what;
  }
}

TEST(KWinFocus, SaysWhatIsMissing) {
  test::TempFolder folder;
  // folder.path() is joined directly to the file name, so it ends with a separator. The missing
  // script is reported at once after start(), with no wait.
  std::unique_ptr<FocusSource> missingScript = makeKWinFocusSource(folder.path() + "gone.js");
  missingScript->start([](const FocusedWindow&) {});
  EXPECT_EQ(missingScript->problem(), "The KWin script \"" + folder.path() +
                                          "gone.js\" that reports the focused window is "
                                          "missing: reinstall VELTPLUS.");

  // No fake KWin is running on this private bus, so no one answers; that problem arrives
  // asynchronously.
  std::unique_ptr<FocusSource> noKWin =
      makeKWinFocusSource((kSourceDir + "/packaging/kwin/velt-focus.js").toStdString());
  noKWin->start([](const FocusedWindow&) {});
  test::waitUntil([&] { return !noKWin->problem().empty(); }, "a problem without KWin");
  // rfind(..., 0) == 0 checks only the prefix, because the D-Bus error in parentheses is not
  // pinned.
  EXPECT_EQ(noKWin->problem().rfind("KWin's scripting does not answer on the session bus (", 0), 0u)
      << noKWin->problem();
}

// GNOME Shell's version and its extension states, by uuid.
struct FakeShell {
  // Get answers the version wrapped in a variant, as a property read does. GetExtensionInfo
  // records the uuid it was asked about and answers `info`. Any other call is unhandled.
  FakeShell(const QString& version, QVariantMap info)
      : service("shell", "org.gnome.Shell", {"/org/gnome/Shell"}, [=, this](const QDBusMessage& m) {
          if (m.member() == "Get") return m.createReply(QVariant::fromValue(QDBusVariant(version)));
          if (m.member() == "GetExtensionInfo") {
            askedUuid = m.arguments().value(0).toString();
            return m.createReply(info);
          }
          return QDBusMessage();
        }) {}
  FakeService service;
  QString askedUuid;
};

const std::string kExtension = "The GNOME Shell extension \"VELTPLUS focus\"";

TEST(GnomeFocus, SaysHowToTurnTheExtensionOn) {
  test::TempFolder data;
  QDir(QString::fromStdString(data.path())).mkpath("gnome-shell/extensions/velt-focus@corvel.com");
  // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
  // statement.
  QFile(QString::fromStdString(data.path()) +
        "gnome-shell/extensions/velt-focus@corvel.com/metadata.json")
      .open(QIODevice::WriteOnly);
  test::ScopedEnv dataDirs("XDG_DATA_DIRS", data.path());
  test::ScopedEnv dataHome("XDG_DATA_HOME", data.path() + "home");
  // The states as they map here: 2 and 6 mean turned off, 1 means no problem, 3 means failed with
  // its error text, and 4 means unsupported. An empty map means not installed or not yet seen,
  // depending on whether the uuid's folder exists.
  struct Case {
    QString version;
    QVariantMap info;
    QString uuid;
    std::string problem;
  } cases[] = {
      {"43.9",
       {{"state", 2.0}},
       "velt-focus-gnome43@corvel.com",
       kExtension + " is installed but turned off: turn it on in Extensions or run: "
                    "gnome-extensions enable velt-focus-gnome43@corvel.com"},
      {"46.0",
       {{"state", 6.0}},
       "velt-focus@corvel.com",
       kExtension + " is installed but turned off: turn it on in Extensions or run: "
                    "gnome-extensions enable velt-focus@corvel.com"},
      {"46.0", {{"state", 1.0}}, "velt-focus@corvel.com", ""},
      {"45.2",
       {{"state", 3.0}, {"error", "TypeError: x is undefined"}},
       "velt-focus@corvel.com",
       kExtension + " failed in GNOME Shell: TypeError: x is undefined"},
      {"47.1",
       {{"state", 4.0}},
       "velt-focus@corvel.com",
       kExtension + " does not support GNOME Shell 47.1."},
      {"44.0",
       {},
       "velt-focus-gnome43@corvel.com",
       kExtension + " is not installed: reinstall VELTPLUS."},
      {"46.0",
       {},
       "velt-focus@corvel.com",
       kExtension + " is installed but GNOME Shell has not seen it yet: log out and back in, "
                    "then turn it on in Extensions or run: gnome-extensions enable "
                    "velt-focus@corvel.com"},
  };
  for (const Case& c : cases) {
    FakeShell shell(c.version, c.info);
    std::unique_ptr<FocusSource> source = makeGnomeFocusSource();
    EXPECT_EQ(source->name(), "GNOME Shell");
    source->start([](const FocusedWindow&) {});
    // Once the uuid has been asked about, one more pass of the loop lets the answer reach the
    // source before its problem is read.
    test::waitUntil([&] { return !shell.askedUuid.isEmpty(); }, "the extension asked about");
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.askedUuid, c.uuid) << c.version.toStdString();
    EXPECT_EQ(source->problem(), c.problem) << c.version.toStdString();
  }
}

// With no fake GNOME Shell on the bus, only the prefix of the problem is checked.
TEST(GnomeFocus, SaysWhenGnomeShellDoesNotAnswer) {
  std::unique_ptr<FocusSource> source = makeGnomeFocusSource();
  source->start([](const FocusedWindow&) {});
  test::waitUntil([&] { return !source->problem().empty(); }, "a problem without GNOME Shell");
  EXPECT_EQ(source->problem().rfind("GNOME Shell does not answer on the session bus (", 0), 0u)
      << source->problem();
}

// Each extension as its GNOME Shell runs it: turned on, it reports the focused window and
// each change, and the source's problem goes once the first call came.
TEST(GnomeFocus, ExtensionsReportEachFocusChange) {
  if (nodeMissing()) GTEST_SKIP() << "node is missing: the extensions cannot be played";
  struct Case {
    QString version, mode, uuid;
  } cases[] = {
      {"43.9", "gnome-script", "velt-focus-gnome43@corvel.com"},
      {"46.0", "gnome-module", "velt-focus@corvel.com"},
  };
  // The extension is first reported as turned off, so a problem exists. Running it must then clear
  // that problem.
  for (const Case& c : cases) {
    FakeShell shell(c.version, {{"state", 2.0}});
    std::unique_ptr<FocusSource> source = makeGnomeFocusSource();
    FocusRecorder recorder;
    source->start(recorder.callback());
    test::waitUntil([&] { return !source->problem().empty(); }, "the turned-off extension found");
    OtherProgram other;
    QStringList node{kHarness, c.mode,
                     kSourceDir + "/packaging/gnome-shell/" + c.uuid + "/extension.js",
                     windowsJson(other.pid())};
    // Node options must come before the script; module mode needs the vm-modules flag.
    if (c.mode == "gnome-module") node.prepend("--experimental-vm-modules");
    std::string errors;
    // runServing keeps Qt's loop going so the source in this process answers the extension's D-Bus
    // calls.
    EXPECT_TRUE(test::runServing("node", node, &errors)) << c.mode.toStdString() << ": " << errors;
    EXPECT_EQ(recorder.windows, expectedWindows()) << c.mode.toStdString();
    EXPECT_EQ(source->problem(), "") << c.mode.toStdString();
  }
}

}  // namespace
}  // namespace velt

int main(int argc, char** argv) {
  // Always a private bus: nothing of the user's session is touched.
  if (!getenv("VELT_FOCUS_PRIVATE_BUS")) {
    // 77 is the exit code that test runners such as Meson and Automake count as a skip.
    if (QStandardPaths::findExecutable("dbus-run-session").isEmpty() ||
        QStandardPaths::findExecutable("dbus-send").isEmpty()) {
      std::fprintf(stderr, "D-Bus focus tests skipped: dbus-run-session or dbus-send is missing\n");
      return 77;
    }
    // The variable is set before exec, so the copy started under dbus-run-session goes straight to
    // the tests instead of starting another bus.
    setenv("VELT_FOCUS_PRIVATE_BUS", "1", 1);
    std::vector<char*> args{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    // argv[0] is included, so dbus-run-session starts this same program again with every argument
    // it was given.
    for (char** arg = argv; *arg; ++arg) args.push_back(*arg);
    args.push_back(nullptr);
    execvp("dbus-run-session", args.data());
    // execvp returns only when it failed.
    std::perror("dbus-run-session");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  // The offscreen platform lets QApplication start without any display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
