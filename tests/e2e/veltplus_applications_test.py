"""A profile's applications, as a person binds them: Profile3's menu, "Applications...",
a typed name added, the profile for every other application chosen, and the rules file
that VELTPLUS keeps.

    run_e2e.sh veltplus_applications_test.py path/to/VELTPLUS
"""

import os
import plistlib
import subprocess
import sys

from atspi_harness import Program, run, output_folder
from veltplus_checks import shown_item

VELTPLUS = sys.argv[1]


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, timeout=30)


def test(h):
    out = output_folder()
    rules_file = os.path.join(os.environ["HOME"], "Corvel", "VELTPLUS", "applications.plist")
    with Program([VELTPLUS, "--emulate", os.path.join(out, "mouse")]) as app:
        window = app.window("VELTPLUS")
        h.click(h.find(window, "combo box", "Profile menu 3"))
        h.click(shown_item(h, app, "Applications..."))
        dialog = app.window("Applications for Profile3")
        h.find(dialog, "label", "Following the focus")
        field = h.find(dialog, "text", "Application name")
        h.keys_reach(field, "the application name field")  # it has the focus at the start
        xdotool("type", "--delay", "20", "gameone")
        h.wait_until(lambda: h.text_value(field) == "gameone", "the typed name in the field")
        h.click(h.find(dialog, "push button", "Add"))
        h.wait_until(lambda: any(item.name == "gameone"
                                 for item in h.find_all(dialog, "list item")),
                     "gameone listed")
        h.click(h.find(dialog, "combo box", "Every other application"))
        h.click(shown_item(h, app, "Profile1"))
        h.wait_until(lambda: os.path.exists(rules_file), "the rules file")
        h.screenshot("veltplus-applications.png")
        h.click(h.find(dialog, "push button", "Close"))

    with open(rules_file, "rb") as f:
        rules = plistlib.load(f)
    h.expect_equal(rules, {"applications": [{"match": "gameone", "profile": 3}],
                           "otherApplications": 1}, "the rules file")


run(test)
