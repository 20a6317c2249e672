// The X11 source against a real X server (Xvfb) and window manager (openbox, which keeps
// _NET_ACTIVE_WINDOW), with windows of given classes, focus moved by xdotool as a user's
// click would. Skipped (77), saying why, where a tool is missing or no server starts.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "config_app/app/focus_sources.h"
#include "tests/focus/focus_test_support.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace velt {
namespace {

using test::Child;
using test::FocusRecorder;

// A copy of the test window program under a game's name, so that the executable the
// source names is told from the window's class.
QString programAs(const test::TempFolder& folder, const char* name) {
  QString copy = QString::fromStdString(folder.path()) + name;
  QFile::copy(FOCUS_TEST_WINDOW, copy);
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return copy;
}

bool activate(const std::string& window) {
  return test::runCommand("xdotool", {"windowactivate", "--sync", QString::fromStdString(window)});
}

TEST(X11Focus, ReportsEachActivatedWindow) {
  test::TempFolder folder;
  Child gameone(programAs(folder, "gameone"), {"gameone", "Gameone"});
  Child dota(programAs(folder, "gametwo"), {"steam_app_570", "dota2"});
  std::string gameoneWindow = gameone.firstLine();
  std::string dotaWindow = dota.firstLine();
  ASSERT_FALSE(gameoneWindow.empty()) << "the first window did not open";
  ASSERT_FALSE(dotaWindow.empty()) << "the second window did not open";

  std::unique_ptr<FocusSource> source = makeX11FocusSource();
  EXPECT_EQ(source->name(), "X11");
  FocusRecorder recorder;
  source->start(recorder.callback());
  EXPECT_EQ(source->problem(), "");

  ASSERT_TRUE(activate(gameoneWindow));
  FocusedWindow first = recorder.waitFor(
      [](const FocusedWindow& w) { return w.wmClass == "Gameone"; }, "Gameone's activation");
  EXPECT_EQ(first, (FocusedWindow{"", "gameone", "Gameone", "gameone", false}));

  size_t seen = recorder.windows.size();
  ASSERT_TRUE(activate(dotaWindow));
  FocusedWindow second = recorder.waitFor(
      [](const FocusedWindow& w) { return w.wmClass == "dota2"; }, "dota2's activation", seen);
  EXPECT_EQ(second, (FocusedWindow{"", "steam_app_570", "dota2", "gametwo", false}));

  seen = recorder.windows.size();
  ASSERT_TRUE(activate(gameoneWindow));
  recorder.waitFor([](const FocusedWindow& w) { return w.wmClass == "Gameone"; },
                   "Gameone's second activation", seen);
  // Each change once, in order: no window reported twice in a row.
  for (size_t i = 1; i < recorder.windows.size(); ++i)
    EXPECT_NE(recorder.windows[i], recorder.windows[i - 1]) << "report " << i << " repeated";
}

// A window whose _NET_WM_PID is this process is one of the program's own.
TEST(X11Focus, TellsItsOwnWindows) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  ASSERT_FALSE(xcb_connection_has_error(connection));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  const char wmClass[] = "VELTPLUS\0VELTPLUS";
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                      8, sizeof wmClass, wmClass);
  auto cookie = xcb_intern_atom(connection, 0, 11, "_NET_WM_PID");
  xcb_intern_atom_reply_t* pidAtom = xcb_intern_atom_reply(connection, cookie, nullptr);
  uint32_t pid = static_cast<uint32_t>(getpid());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pidAtom->atom, XCB_ATOM_CARDINAL,
                      32, 1, &pid);
  std::free(pidAtom);
  xcb_map_window(connection, window);
  xcb_flush(connection);

  std::unique_ptr<FocusSource> source = makeX11FocusSource();
  FocusRecorder recorder;
  source->start(recorder.callback());
  ASSERT_TRUE(activate(std::to_string(window)));
  FocusedWindow own = recorder.waitFor([](const FocusedWindow& w) { return w.ownWindow; },
                                       "this program's window reported as its own");
  EXPECT_EQ(own, (FocusedWindow{"", "VELTPLUS", "VELTPLUS", "focus_x11_tests", true}));
  xcb_disconnect(connection);
}

TEST(X11Focus, SaysWhenTheServerCannotBeReached) {
  test::ScopedEnv display("DISPLAY", ":97");
  std::unique_ptr<FocusSource> source = makeX11FocusSource();
  EXPECT_EQ(source->problem(), "VELTPLUS cannot reach the X server at DISPLAY \":97\".");
  FocusRecorder recorder;
  source->start(recorder.callback());
  QCoreApplication::processEvents();
  EXPECT_TRUE(recorder.windows.empty());
}

// The display and window manager for every test of this program.
class X11Session {
 public:
  // Empty when the session is up; otherwise why there is none.
  std::string start() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::string(tool) + " is missing (scripts/setup-deps.sh)";
    // -displayfd 1: Xvfb picks a free display and writes its number on standard output.
    m_server = std::make_unique<Child>(
        "Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    std::string number = m_server->firstLine(30);
    if (number.empty()) return "Xvfb did not start";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    m_manager = std::make_unique<Child>("openbox", QStringList{"--sm-disable"});
    // openbox is ready once it announces what it supports on the root window.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool ready = false;
    for (int i = 0; i < 300 && !ready && m_manager->running(); ++i) {
      xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
      auto atomCookie = xcb_intern_atom(connection, 1, 14, "_NET_SUPPORTED");
      xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
      if (atom && atom->atom != XCB_ATOM_NONE) {
        auto cookie = xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_ATOM, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        ready = reply && xcb_get_property_value_length(reply) > 0;
        std::free(reply);
      }
      std::free(atom);
      if (!ready) usleep(100000);
    }
    xcb_disconnect(connection);
    return ready ? "" : "openbox did not start on the X server";
  }

 private:
  std::unique_ptr<Child> m_server;
  std::unique_ptr<Child> m_manager;
};

}  // namespace
}  // namespace velt

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velt::X11Session session;
  if (std::string missing = session.start(); !missing.empty()) {
    std::fprintf(stderr, "X11 focus tests skipped: %s\n", missing.c_str());
    return 77;
  }
  return RUN_ALL_TESTS();
}
