// Which desktop's source VELTPLUS takes from the session's variables, and the
// executable's name from /proc.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "config_app/focus/focus_choice.h"
#include "config_app/focus/process_executable.h"
#include "tests/support/temp_folder.h"

namespace velt {
namespace {

// The env fields follow the order the cases show: session type, Wayland socket, DISPLAY, the
// desktop list and a compositor socket path.
struct ChoiceCase {
  const char* what;
  SessionEnvironment env;
  bool compositorOffers;  // the wlroots protocol, where asked
  FocusDesktop expected;
  // Whether chooseFocusDesktop must call the probe; KDE and GNOME are chosen from their names
  // without asking.
  bool compositorAsked;
};

// A desktop list is matched entry by entry, so "ubuntu:GNOME" still picks GnomeShell. Without a
// Wayland socket a wayland session gets None even when DISPLAY is set, while an x11 or unset
// session type with DISPLAY gets X11, and the session type is matched regardless of case.
const ChoiceCase kChoiceCases[] = {
    {"Plasma on Wayland",
     {"wayland", "wayland-0", ":0", "KDE", ""},
     true,
     FocusDesktop::KWin,
     false},
    {"GNOME on Wayland",
     {"wayland", "wayland-0", ":0", "GNOME", ""},
     true,
     FocusDesktop::GnomeShell,
     false},
    {"Ubuntu's GNOME",
     {"wayland", "wayland-0", ":1", "ubuntu:GNOME", ""},
     false,
     FocusDesktop::GnomeShell,
     false},
    {"GNOME Classic",
     {"wayland", "wayland-0", "", "GNOME-Classic:GNOME", ""},
     false,
     FocusDesktop::GnomeShell,
     false},
    {"sway",
     {"wayland", "wayland-1", ":0", "sway", "/run/user/1000/sway-ipc.sock"},
     true,
     FocusDesktop::Wlroots,
     true},
    {"a wlroots compositor naming no desktop",
     {"wayland", "wayland-0", "", "", ""},
     true,
     FocusDesktop::Wlroots,
     true},
    {"weston, without the protocol",
     {"wayland", "wayland-0", ":0", "weston", ""},
     false,
     FocusDesktop::None,
     true},
    {"Wayland session without a compositor socket",
     {"wayland", "", ":0", "sway", ""},
     true,
     FocusDesktop::None,
     false},
    {"Plasma on X11", {"x11", "", ":0", "KDE", ""}, true, FocusDesktop::X11, false},
    {"GNOME on X11", {"x11", "", ":0", "GNOME", ""}, true, FocusDesktop::X11, false},
    {"X11 session that left WAYLAND_DISPLAY set",
     {"x11", "wayland-0", ":0", "XFCE", ""},
     true,
     FocusDesktop::X11,
     false},
    {"no session type, only DISPLAY", {"", "", ":0", "", ""}, true, FocusDesktop::X11, false},
    {"no session type, a Wayland socket",
     {"", "wayland-0", ":0", "KDE", ""},
     true,
     FocusDesktop::KWin,
     false},
    {"tty session with DISPLAY", {"tty", "", ":3", "", ""}, true, FocusDesktop::X11, false},
    {"a console", {"tty", "", "", "", ""}, true, FocusDesktop::None, false},
    {"nothing set", {"", "", "", "", ""}, true, FocusDesktop::None, false},
    {"session type in capitals",
     {"Wayland", "wayland-0", "", "kde", ""},
     true,
     FocusDesktop::KWin,
     false},
};

TEST(FocusChoice, PicksTheDesktopsOwnWay) {
  for (const ChoiceCase& c : kChoiceCases) {
    bool asked = false;
    // The probe records that it was called, so each case checks both the choice and that the
    // compositor is asked only where needed.
    FocusDesktop chosen = chooseFocusDesktop(c.env, [&] {
      asked = true;
      return c.compositorOffers;
    });
    EXPECT_EQ(chosen, c.expected) << c.what;
    EXPECT_EQ(asked, c.compositorAsked) << c.what << ": the compositor asked or not";
  }
}

// The name is taken from the compositor socket's file name, or else the first entry of the desktop
// list ("labwc:wlroots" gives "labwc"), and is plain "wlroots" when neither is set.
TEST(FocusChoice, NamesTheWlrootsCompositor) {
  EXPECT_EQ(wlrootsSourceName({"wayland", "wayland-1", "", "", "/run/sway.sock"}),
            "wlroots (sway)");
  EXPECT_EQ(wlrootsSourceName({"wayland", "wayland-1", "", "Hyprland", ""}), "wlroots (Hyprland)");
  EXPECT_EQ(wlrootsSourceName({"wayland", "wayland-1", "", "labwc:wlroots", ""}),
            "wlroots (labwc)");
  EXPECT_EQ(wlrootsSourceName({"wayland", "wayland-1", "", "", ""}), "wlroots");
}

// Pid 0, negative pids and a pid with no process all give an empty name.
TEST(ProcessExecutable, NamesTheRunningProgram) {
  EXPECT_EQ(executableOfProcess(getpid()), "focus_choice_tests");
  EXPECT_EQ(executableOfProcess(0), "");
  EXPECT_EQ(executableOfProcess(-5), "");
  EXPECT_EQ(executableOfProcess(0x7ffffffe), "") << "no such process";
}

// A process table of its own: a program replaced while it runs, and one whose exe link
// cannot be read (another user's), named by comm.
TEST(ProcessExecutable, ReadsReplacedProgramsAndFallsBackToComm) {
  // The second argument replaces the /proc root, so a made-up process table stands in for the real
  // one.
  test::TempFolder proc;
  mkdir((proc.path() + "100").c_str(), 0755);
  // The link target's directory and its " (deleted)" suffix are dropped, giving "gameone".
  ASSERT_EQ(symlink("/opt/games/gameone (deleted)", (proc.path() + "100/exe").c_str()), 0);
  mkdir((proc.path() + "200").c_str(), 0755);
  // Process 200 has no exe link, so its name comes from comm with the trailing newline removed;
  // process 300 has neither and gives an empty name.
  std::ofstream(proc.path() + "200/comm") << "gametwo\n";
  EXPECT_EQ(executableOfProcess(100, proc.path()), "gameone");
  EXPECT_EQ(executableOfProcess(200, proc.path()), "gametwo");
  EXPECT_EQ(executableOfProcess(300, proc.path()), "");
}

}  // namespace
}  // namespace velt
