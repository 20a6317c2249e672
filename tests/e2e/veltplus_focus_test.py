"""A hidden VELTPLUS switches the mouse's profile when the focus moves to another
application's window: under X11 (openbox on the X server, windows of a given WM_CLASS)
and under sway (foot terminals of a given app id, focus moved by swaymsg). The rules
bind gameone to profile 3 and gametwo to profile 2, every other application to
profile 1; the mouse's current profile is read with veltctl. A look at VELTPLUS's own
window switches nothing. How long each switch took after the focus moved is printed.
Under X11 the output folder (VELT_E2E_OUT) keeps a screenshot with VELTPLUS's window
shown (veltplus-focus-gameone.png) and the window manager's _NET_ACTIVE_WINDOW values
in order (active-window.out).

    run_e2e.sh veltplus_focus_test.py VELTPLUS veltctl focus_test_window
    VELT_E2E_SESSION=sway run_e2e.sh veltplus_focus_test.py VELTPLUS veltctl
"""

import glob
import json
import os
import plistlib
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_harness import Failure, Program, on_wayland, output_folder, poll, run

VELTPLUS, VELTCTL = sys.argv[1], sys.argv[2]
TEST_WINDOW = sys.argv[3] if len(sys.argv) > 3 else None

# Profile N is device slot N, profile 5 slot 0.
PROFILE_SLOTS = [1, 2, 3, 4, 0]
RULES = {"applications": [{"match": "gameone", "profile": 3},
                          {"match": "gametwo", "profile": 2}],
         "otherApplications": 1}
# How long a switch may take before the test fails (the goal is within a second).
SWITCH_WAIT = 10
# A switch is timed by the emulated mouse's state file, read without taking the mouse
# every few milliseconds: veltctl holds the mouse while it reads, and a switch that
# finds it held waits for VELTPLUS's next poll, a second later.
POLL = 0.005
# How long VELTPLUS's own window holds the focus, well past the 300 ms a switch waits
# for, before the mouse must still be where it was.
OWN_WINDOW_LOOK = 2


class SessionUser:
    """Who runs VELTPLUS, veltctl and the applications: the test's own user, or, when
    the test runs as root under sway (which then runs as nobody), nobody too, so that
    all of them are one user's, as on a desktop, and share its runtime folder (where
    the mouse's lock is)."""

    def __init__(self):
        self.folder = None
        self.prefix = []
        if on_wayland() and os.getuid() == 0:
            self.folder = tempfile.mkdtemp(prefix="velt-focus-")
            os.chmod(self.folder, 0o755)
            self.home = os.path.join(self.folder, "home")
            runtime = os.path.join(self.folder, "runtime")
            for path in (self.home, runtime):
                os.mkdir(path, 0o700)
                self.own(path)
            # No D-Bus session of nobody's: VELTPLUS says there is no notification
            # service and goes on.
            self.prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                           "--", "env", "-i", "PATH=" + os.environ["PATH"],
                           "HOME=" + self.home, "XDG_RUNTIME_DIR=" + runtime,
                           "WAYLAND_DISPLAY=" + os.environ["WAYLAND_DISPLAY"],
                           "QT_QPA_PLATFORM=wayland"]
        else:
            self.home = os.environ["HOME"]

    def argv(self, argv, env=None):
        """The command line that runs argv as this user (env: variables of its own)."""
        extra = ["%s=%s" % item for item in (env or {}).items()]
        if self.prefix:
            return self.prefix + extra + list(argv)
        return (["env"] + extra if extra else []) + list(argv)

    def own(self, path):
        if self.folder:
            nobody = pwd.getpwnam("nobody")
            os.chown(path, nobody.pw_uid, nobody.pw_gid)

    def write_rules(self):
        folder = os.path.join(self.home, "Corvel", "VELTPLUS")
        os.makedirs(folder, exist_ok=True)
        for path in (os.path.join(self.home, "Corvel"), folder):
            self.own(path)
        path = os.path.join(folder, "applications.plist")
        with open(path, "wb") as rules:
            plistlib.dump(RULES, rules)
        self.own(path)

    def remove(self):
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)


def run_briefly(argv):
    return subprocess.run(argv, capture_output=True, text=True, timeout=30)


class X11Desktop:
    """openbox on the test's X server; windows are focus_test_window programs with the
    application's name as WM_CLASS, focused by xdotool."""

    def __init__(self, h, user):
        self.windows = {}
        if not TEST_WINDOW:
            h.fail("no focus_test_window given (third argument)")
        if not shutil.which("openbox"):
            h.fail("openbox is missing (scripts/setup-deps.sh)")
        self.manager = Program(["openbox", "--sm-disable"], name="openbox")
        if not poll(lambda: "window id" in run_briefly(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout, 30):
            h.fail("openbox did not announce itself on the root window within 30 s")
        # What the window manager published, in order, for a failure to be read by.
        self.spy = Program(["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"],
                           name="active-window")

    def open(self, name):
        window = Program([TEST_WINDOW, name, name], name=name)
        ident = poll(lambda: open(window.stdout_path).read().strip(), 30)
        if not ident:
            raise Failure("the %s window did not say its id: %s" % (name, window.errors()))
        self.windows[name] = (window, ident)

    def focus(self, name):
        ident = self.windows[name][1]
        activate = run_briefly(["xdotool", "windowactivate", "--sync", ident])
        if activate.returncode != 0:
            raise Failure("xdotool could not focus %s: %s" % (name, activate.stderr))

    def focused_pid(self):
        active = run_briefly(["xdotool", "getactivewindow"]).stdout.strip()
        pid = run_briefly(["xdotool", "getwindowpid", active]).stdout.strip() if active else ""
        return int(pid) if pid.isdigit() else None

    def close(self):
        for window, _ in self.windows.values():
            window.stop()
        self.spy.stop()
        self.manager.stop()


class SwayDesktop:
    """The session's sway; windows are foot terminals with the application's name as
    app id, focused by swaymsg."""

    def __init__(self, h, user):
        self.user = user
        self.windows = {}
        if not shutil.which("foot") or not shutil.which("swaymsg"):
            h.fail("foot or swaymsg is missing (scripts/setup-deps.sh)")
        sockets = glob.glob(os.path.join(os.path.dirname(os.environ["WAYLAND_DISPLAY"]),
                                         "sway-ipc.*.sock"))
        if not sockets:
            h.fail("sway's IPC socket is not beside its Wayland socket")
        self.swaysock = sockets[0]

    def swaymsg(self, *args):
        return subprocess.run(["swaymsg", "-s", self.swaysock] + list(args),
                              capture_output=True, text=True, timeout=30)

    def nodes(self):
        """Every window of sway's tree: (app id, pid, focused)."""
        found = []
        queue = [json.loads(self.swaymsg("-t", "get_tree").stdout)]
        while queue:
            node = queue.pop()
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append((node.get("app_id"), node.get("pid"), node.get("focused")))
            queue.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return found

    def open(self, name):
        # A command of its own: the user's shell may be nologin, which would close it.
        window = Program(self.user.argv(["foot", "--log-level=error", "--app-id", name,
                                         "sleep", "300"]), name=name)
        if not poll(lambda: any(app == name for app, _, _ in self.nodes()), 30):
            raise Failure("no %s window in sway's tree after 30 s: %s"
                          % (name, window.errors()))
        self.windows[name] = window

    def focus(self, name):
        moved = self.swaymsg('[app_id="%s"] focus' % name)
        if moved.returncode != 0:
            raise Failure("swaymsg could not focus %s: %s" % (name, moved.stdout + moved.stderr))

    def focused_pid(self):
        return next((pid for _, pid, focused in self.nodes() if focused), None)

    def close(self):
        for window in self.windows.values():
            window.stop()


def current_slot(user, mouse):
    """The mouse's current profile slot as veltctl reads it."""
    info = run_briefly(user.argv([VELTCTL, "--emulate", mouse, "info"]))
    for line in info.stdout.splitlines():
        if line.startswith("profile "):
            return int(line.split()[1])
    return None


def stored_slot(mouse):
    """The current profile slot in the emulated mouse's state file (replaced whole)."""
    with open(os.path.join(mouse, "mouse-state")) as state:
        for line in state:
            if line.startswith("current-profile "):
                return int(line.split()[1])
    return None


def test(h):
    user = SessionUser()
    try:
        follow_the_focus(h, user)
    finally:
        user.remove()


def follow_the_focus(h, user):
    # The user's files: in its home when that is not the test's own.
    folder = user.home if user.folder else output_folder()
    mouse = os.path.join(folder, "mouse")
    wire_log = os.path.join(folder, "wire.log")
    user.write_rules()
    desktop = (SwayDesktop if on_wayland() else X11Desktop)(h, user)
    times = []

    def expect_switch(name, profile):
        """Focuses the window of `name` and waits for the mouse to be on `profile`."""
        slot = PROFILE_SLOTS[profile - 1]
        # From the command that moves the focus: it returns once the focus has moved,
        # which may be after VELTPLUS heard of it.
        moved = time.monotonic()
        desktop.focus(name)
        if app.process.poll() is not None:
            h.fail("VELTPLUS exited with %s: %s" % (app.process.returncode, app.errors()))
        if poll(lambda: stored_slot(mouse) == slot, SWITCH_WAIT, POLL):
            took = time.monotonic() - moved
            times.append(took)
            print("%s focused: the mouse on profile %d (slot %d) %.0f ms after the focus moved"
                  % (name, profile, slot, took * 1000))
        return h.expect_equal(current_slot(user, mouse), slot,
                              "the slot veltctl reads within %ss of %s taking the focus"
                              % (SWITCH_WAIT, name))

    app = None
    try:
        for name in ("notepad", "gameone", "gametwo"):
            desktop.open(name)
        with Program(user.argv([VELTPLUS, "--hidden", "--emulate", mouse],
                               {"VELT_WIRE_LOG": wire_log}), name="VELTPLUS") as app:
            # A fresh mouse is on slot 0. The first switch also says VELTPLUS follows.
            expect_switch("notepad", 1)
            expect_switch("gameone", 3)

            # VELTPLUS started again shows the running one's window, which takes the
            # focus; the mouse stays on gameone's profile, not that of other applications.
            again = run_briefly(user.argv([VELTPLUS]))
            h.expect("already running" in again.stdout,
                     "a second VELTPLUS hands over to the running one: %r %r"
                     % (again.stdout, again.stderr))
            if h.wait_until(lambda: desktop.focused_pid() == app.process.pid,
                            "VELTPLUS's window to take the focus", SWITCH_WAIT):
                time.sleep(OWN_WINDOW_LOOK)
                h.expect_equal(current_slot(user, mouse), PROFILE_SLOTS[2],
                               "the mouse's slot after a look at VELTPLUS's own window")
            # The tab follows; the accessibility bus is the test's own under X11 only
            # (under sway VELTPLUS may run as another user).
            if not on_wayland():
                window = app.window("VELTPLUS")
                tab = h.find(window, "push button", "Profile3")
                h.wait_until(lambda: "selected" in h.states(tab),
                             "the Profile3 tab to show the profile gameone brought", SWITCH_WAIT)
                h.screenshot("veltplus-focus-gameone.png")

            expect_switch("gametwo", 2)
            expect_switch("notepad", 1)
            expect_switch("gameone", 3)
            if times:
                print("switch times: %s ms; the longest %.0f ms" % (
                    ", ".join("%.0f" % (t * 1000) for t in times), max(times) * 1000))
    finally:
        if h.failures and app:
            print("VELTPLUS's error output:\n" + (app.errors() or "(none)"), file=sys.stderr)
        desktop.close()
        if user.folder and os.path.exists(wire_log):
            shutil.copy(wire_log, output_folder())


run(test)
