// The wlroots source against a real sway (headless back end), with foot terminals of
// given app ids, focus moved by swaymsg. sway refuses to run as root: run as root, the
// program runs itself again as nobody. Skipped (77), saying why, where a tool is
// missing or the compositor does not start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "config_app/app/focus_sources.h"
#include "config_app/focus/focus_choice.h"
#include "tests/focus/focus_test_support.h"

namespace velt {
namespace {

using test::Child;
using test::FocusRecorder;

// The foot window closes when its Child is killed. The terminal runs sleep rather than a shell, so
// the window stays open for 300 seconds.
std::unique_ptr<Child> terminal(const char* appId) {
  // A command of its own: the user's shell may be nologin, which would close the window.
  return std::make_unique<Child>(
      "foot", QStringList{"--log-level=error", "--app-id", appId, "sleep", "300"});
}

// swaymsg reaches the sway that SwaySession started, through the SWAYSOCK it set.
bool swaymsg(const QString& command) {
  return test::runCommand("swaymsg", {command});
}

bool isApp(const FocusedWindow& window, const std::string& appId) {
  return window.appId == appId;
}

// Relies on the session variables that SwaySession::start set, such as XDG_CURRENT_DESKTOP=sway
// and WAYLAND_DISPLAY.
TEST(WlrootsFocus, SwayIsChosenAndOffersTheProtocol) {
  EXPECT_TRUE(waylandOffersForeignToplevel());
  EXPECT_EQ(chooseFocusDesktop(SessionEnvironment::fromProcess(), waylandOffersForeignToplevel),
            FocusDesktop::Wlroots);
}

TEST(WlrootsFocus, ReportsEachActivatedAppIdInOrder) {
  // The source connects when it is constructed, so an empty problem here means the compositor
  // answered. "velt-own" is the app id counted as this program's own.
  std::unique_ptr<FocusSource> source = makeWlrootsFocusSource("wlroots (sway)", {"velt-own"});
  EXPECT_EQ(source->problem(), "");
  FocusRecorder recorder;
  source->start(recorder.callback());

  // A new window takes the focus in sway.
  auto gameone = terminal("gameone");
  // In sway, a newly mapped window takes the focus, so opening each terminal produces a report.
  recorder.waitFor([](const FocusedWindow& w) { return isApp(w, "gameone"); }, "gameone focused");
  auto gametwo = terminal("steam_app_570");
  recorder.waitFor([](const FocusedWindow& w) { return isApp(w, "steam_app_570"); },
                   "steam_app_570 focused");
  // Only reports after `seen` count, so the earlier gameone report cannot satisfy the wait.
  size_t seen = recorder.windows.size();
  ASSERT_TRUE(swaymsg("[app_id=\"gameone\"] focus"));
  recorder.waitFor([](const FocusedWindow& w) { return isApp(w, "gameone"); },
                   "gameone focused again by swaymsg", seen);
  // Closing the focused window hands the focus on.
  seen = recorder.windows.size();
  // Killing foot closes the gameone window.
  gameone.reset();
  recorder.waitFor([](const FocusedWindow& w) { return isApp(w, "steam_app_570"); },
                   "steam_app_570 focused after gameone closed", seen);

  // The full list must be exactly these four reports, with no repeats and nothing extra in
  // between.
  std::vector<std::string> order;
  for (const FocusedWindow& window : recorder.windows) {
    order.push_back(window.appId);
    EXPECT_EQ(window.executable, "") << "the protocol names no process";
    EXPECT_FALSE(window.ownWindow) << window.appId;
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"gameone", "steam_app_570", "gameone", "steam_app_570"}));
  EXPECT_EQ(source->problem(), "");
}

TEST(WlrootsFocus, TellsItsOwnWindowsAndTheWindowFocusedAtStart) {
  // The own window is opened before the source exists, so the source's first report has to come
  // from the window already focused.
  auto own = terminal("velt-own");
  ASSERT_TRUE(test::waitUntil(
      [] {
        std::string tree;
        // get_tree prints sway's layout as JSON; the quoted app id appears once the window is
        // mapped.
        test::runCommand("swaymsg", {"-t", "get_tree"}, &tree);
        return tree.find("\"velt-own\"") != std::string::npos;
      },
      "the velt-own window in sway's tree"));
  std::unique_ptr<FocusSource> source = makeWlrootsFocusSource("wlroots (sway)", {"velt-own"});
  FocusRecorder recorder;
  source->start(recorder.callback());
  FocusedWindow first = recorder.waitFor([](const FocusedWindow&) { return true; },
                                         "the window focused at the start");
  EXPECT_EQ(first, (FocusedWindow{"velt-own", "", "", "", true}));
}

TEST(WlrootsFocus, SaysWhenNoCompositorAnswers) {
  // The source connects in its constructor, so the bogus display name only needs to hold while it
  // is built. It is then restored for the tests that follow.
  std::string display = getenv("WAYLAND_DISPLAY");
  setenv("WAYLAND_DISPLAY", "velt-no-such-compositor", 1);
  std::unique_ptr<FocusSource> source = makeWlrootsFocusSource("wlroots", {});
  setenv("WAYLAND_DISPLAY", display.c_str(), 1);
  EXPECT_EQ(source->problem(), "VELTPLUS cannot reach the Wayland compositor.");
  FocusRecorder recorder;
  // A source that could not connect reports nothing after start().
  source->start(recorder.callback());
  EXPECT_TRUE(recorder.windows.empty());
}

// Runs the program again as nobody, with nothing of root's environment but PATH.
int runAsNobody(char** argv) {
  // Without user nobody or setpriv the program cannot drop root, and sway would refuse to run, so
  // everything is skipped.
  if (!getpwnam("nobody") || QStandardPaths::findExecutable("setpriv").isEmpty()) {
    std::fprintf(stderr, "wlroots focus tests skipped: as root, and no setpriv or user nobody\n");
    return 77;
  }
  std::string path = std::string("PATH=") + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
  // setpriv takes on nobody's uid and gid and clears the extra groups. env -i then empties the
  // environment except for PATH and VELT_FOCUS_AS_USER, and the latter stops main from switching
  // users again.
  std::vector<const char*> args{
      "setpriv", "--reuid=nobody", "--regid=nogroup",     "--clear-groups", "--", "env",
      "-i",      path.c_str(),     "VELT_FOCUS_AS_USER=1"};
  for (char** arg = argv; *arg; ++arg) args.push_back(*arg);
  args.push_back(nullptr);
  // execvp returns only when it failed.
  execvp("setpriv", const_cast<char* const*>(args.data()));
  std::perror("setpriv");
  return 1;
}

// sway, headless, in a home and runtime folder of its own.
class SwaySession {
 public:
  ~SwaySession() {
    // sway is stopped before its folder, which holds its sockets, is removed.
    m_sway.reset();
    if (!m_strFolder.empty()) QDir(QString::fromStdString(m_strFolder)).removeRecursively();
  }

  // Returns "" when sway answers on IPC; otherwise it returns the reason the tests are skipped.
  std::string start() {
    for (const char* tool : {"sway", "swaymsg", "foot"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::string(tool) + " is missing (scripts/setup-deps.sh)";
    char pattern[] = "/tmp/velt-sway-XXXXXX";
    if (!mkdtemp(pattern)) return "no temporary folder";
    m_strFolder = pattern;
    // The folder also serves as XDG_RUNTIME_DIR, which is expected to be private to its user.
    chmod(pattern, 0700);
    setenv("HOME", pattern, 1);
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    // The headless back end, no input devices and the pixman software renderer let sway run
    // without a screen or a GPU. DISPLAY is unset so nothing falls back to an X server.
    setenv("WLR_BACKENDS", "headless", 1);
    setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
    setenv("WLR_RENDERER", "pixman", 1);
    unsetenv("DISPLAY");
    std::string config = m_strFolder + "/config";
    if (FILE* file = std::fopen(config.c_str(), "w")) {
      std::fputs("output HEADLESS-1 resolution 1024x768\n", file);
      std::fclose(file);
    }
    m_sway = std::make_unique<Child>("sway", QStringList{"-c", QString::fromStdString(config)});
    QDir folder(QString::fromStdString(m_strFolder));
    // Polls for up to 300 × 100 ms = 30 s, and stops early if sway exits.
    for (int i = 0; i < 300 && m_sway->running(); ++i) {
      // Sockets are listed only with QDir::System.
      QStringList sockets = folder.entryList({"wayland-*"}, QDir::System);
      QStringList ipc = folder.entryList({"sway-ipc.*.sock"}, QDir::System);
      // "wayland-1.lock" also matches "wayland-*", so lock files are dropped before the socket is
      // chosen.
      sockets.removeIf([](const QString& name) { return name.endsWith(".lock"); });
      if (!sockets.isEmpty() && !ipc.isEmpty()) {
        setenv("WAYLAND_DISPLAY", sockets.first().toUtf8().constData(), 1);
        setenv("SWAYSOCK", folder.filePath(ipc.first()).toUtf8().constData(), 1);
        setenv("XDG_SESSION_TYPE", "wayland", 1);
        setenv("XDG_CURRENT_DESKTOP", "sway", 1);
        // The variables are set before this call so swaymsg finds the socket; only an answer from
        // get_version counts as started.
        if (test::runCommand("swaymsg", {"-t", "get_version"})) return "";
      }
      usleep(100000);
    }
    return "sway did not start";
  }

 private:
  std::string m_strFolder;
  std::unique_ptr<Child> m_sway;
};

}  // namespace
}  // namespace velt

int main(int argc, char** argv) {
  // Root is checked before anything else, because sway would refuse to run as root.
  if (getuid() == 0 && !getenv("VELT_FOCUS_AS_USER")) return velt::runAsNobody(argv);
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // sway is started before any test runs, and all the tests share it and its environment.
  velt::SwaySession session;
  if (std::string missing = session.start(); !missing.empty()) {
    std::fprintf(stderr, "wlroots focus tests skipped: %s\n", missing.c_str());
    return 77;
  }
  return RUN_ALL_TESTS();
}
