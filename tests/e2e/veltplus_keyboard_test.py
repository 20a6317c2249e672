"""VELTPLUS with the keyboard alone (xdotool keys, no pointer): Button 4 gets the key F5
through the key capture, a DPI level goes up, the scroll wheel takes a colour from its
palette, a two-key macro is recorded (stopped with Esc three times) and bound to
Button 5, and Apply writes it all to the files and the emulated mouse. Each page is shot
with its focus ring (veltplus-keyboard-*.png in VELT_E2E_OUT).

    run_e2e.sh veltplus_keyboard_test.py path/to/VELTPLUS path/to/veltctl
"""

import os
import plistlib
import subprocess
import sys

from atspi_harness import Program, run, output_folder
from veltplus_checks import expect_mouse_holds_the_files, profile_folder

VELTPLUS, VELTCTL = sys.argv[1], sys.argv[2]
# Tab presses that may separate two controls of a window: more than it has.
MAX_TABS = 60


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True, timeout=20)


def focused(h, acc):
    return "focused" in h.states(acc)


def tab_to(h, acc, what):
    """Tab until acc has the focus; a failure naming it when Tab never gets there."""
    for _ in range(MAX_TABS):
        if focused(h, acc):
            return
        key("Tab")
    h.keys_reach(acc, what)


def highlighted(h, app, caption):
    for item in h.find_all(app.application(), "menu item"):
        if item.name == caption and "showing" in h.states(item) and "selected" in h.states(item):
            return True
    return False


def walk_menu_to(h, app, caption):
    """Down through the open menu until the item is highlighted."""
    for _ in range(24):
        if highlighted(h, app, caption):
            return
        key("Down")
    h.fail("Down never reaches the menu item %r" % caption)


def thumb_value(h, slider, name):
    return h.value(h.find(slider, "slider", name))[0]


def shot(h, name):
    scale = os.environ.get("QT_SCALE_FACTOR", "1")
    h.screenshot("veltplus-keyboard-%s-x%s.png" % (name, scale))


def test(h):
    out = output_folder()
    mouse = os.path.join(out, "mouse")
    with Program([VELTPLUS, "--emulate", mouse]) as app:
        window = app.window("VELTPLUS")
        tabs = [h.find(window, "push button", "Profile%d" % n) for n in range(1, 6)]
        h.wait_until(lambda: "selected" in h.states(tabs[4]), "the poll to select Profile5")

        # Buttons page: Button 4 takes F5 through the key capture.
        button4 = h.find(window, "combo box", "Button 4")
        tab_to(h, button4, "Button 4's menu")
        shot(h, "buttons")
        key("space")
        walk_menu_to(h, app, "Single key assign...")
        key("Return")
        dialog = app.window("Assign a single key")
        field = h.find(dialog, "text", "Key")
        h.keys_reach(field, "the key capture's field")
        h.expect("Shift+Tab" in h.description(field), "the field says how to leave it")
        key("F5")
        ok = h.find(dialog, "push button", "OK")
        h.keys_reach(ok, "OK after the key was taken")
        shot(h, "assign-key")
        key("Return")
        h.wait_until(lambda: h.text_value(button4) == "F5", "Button 4 to read F5")

        # Sensor page: the first DPI level of X goes up a step.
        key("ctrl+Tab")
        dpi_x = h.find(window, "slider", "DPI X")
        before = thumb_value(h, dpi_x, "Thumb 1")
        tab_to(h, dpi_x, "the DPI X slider's first thumb")
        key("Right")
        h.wait_until(lambda: thumb_value(h, dpi_x, "Thumb 1") > before, "DPI X level 1 to rise")
        raised = thumb_value(h, dpi_x, "Thumb 1")
        shot(h, "sensor")

        # Lighting page: zones of their own, the scroll wheel lit, a colour from its palette.
        key("ctrl+Tab")
        tab_to(h, h.find(window, "push button", "Select zones"), "Select zones")
        key("space")
        wheel = h.find(window, "check box", "Scroll wheel")
        tab_to(h, wheel, "the scroll wheel's box")
        key("space")
        h.wait_until(lambda: "checked" in h.states(wheel), "the scroll wheel to be lit")
        colour = h.find(window, "push button", "Scroll wheel colour")
        tab_to(h, colour, "the scroll wheel's colour")
        key("Return")
        key("Right", "Down")
        shot(h, "palette")
        key("Return")
        h.keys_reach(colour, "the colour button after the pick")
        shot(h, "lighting")

        # Macro page: a new macro, two keys recorded, stopped with Esc three times.
        key("ctrl+Tab")
        tab_to(h, h.find(window, "push button", "New macro"), "New macro")
        key("space")
        h.keys_reach(h.find(window, "text", "New macro name"), "the new macro's name")
        subprocess.run(["xdotool", "type", "--delay", "40", "Keys"], check=True, timeout=20)
        key("Return")
        start = h.find(window, "push button", "Start recording")
        tab_to(h, start, "Start recording")
        shot(h, "macros")
        key("space")
        stop = h.find(window, "push button", "Stop recording")
        h.wait_until(lambda: "showing" in h.states(stop), "the recording to begin")
        key("a", "b", "Escape", "Escape", "Escape")
        h.wait_until(lambda: "showing" in h.states(start), "Esc three times to stop it")
        h.keys_reach(start, "Start again, after the recording")

        # Back to the buttons: Button 5 plays the macro.
        key("ctrl+Tab", "ctrl+Tab")
        button5 = h.find(window, "combo box", "Button 5")
        tab_to(h, button5, "Button 5's menu")
        key("space")
        walk_menu_to(h, app, "Assign record macro")
        key("Right")
        walk_menu_to(h, app, "Keys")
        key("Return")
        h.wait_until(lambda: h.text_value(button5) == "Keys", "Button 5 to read Keys")

        apply_button = h.find(window, "push button", "Apply")
        tab_to(h, apply_button, "Apply")
        key("space")
        profile = os.path.join(profile_folder(), "default5.plist")
        h.wait_until(lambda: os.path.exists(profile), "Apply to write the fifth profile")
        expect_mouse_holds_the_files(h, VELTCTL, mouse, out)

    # Property lists of the stored profile keep every value as text.
    with open(profile, "rb") as f:
        saved = plistlib.load(f)
    h.expect_equal(saved.get("keyMacro4"), "96", "Button 4's key (F5)")
    h.expect_equal(saved.get("keyMacro5"), saved.get("macroID5"), "Button 5's macro")
    h.expect_equal(saved.get("macroName5"), "Keys", "the macro's name")
    events = [(saved.get("macro5_eventAction_%d" % i), saved.get("macro5_eventState_%d" % i))
              for i in range(int(saved.get("eventCount5", "0")))]
    h.expect_equal(events, [("0", "0"), ("0", "1"), ("11", "0"), ("11", "1")],
                   "A and B pressed and released, the three Esc presses left out")
    h.expect_equal(saved.get("dipXaxis1"), str(int(raised)), "the raised DPI level")
    h.expect_equal(saved.get("ledEffects"), "17", "zones of their own, the scroll wheel lit")
    wheel = [saved.get("scrollWheel" + c) for c in ("Red", "Green", "Blue")]
    logo = [saved.get("logo" + c) for c in ("Red", "Green", "Blue")]
    h.expect(wheel != logo, "the scroll wheel took its own colour: %r, the logo %r" % (wheel, logo))


run(test)
