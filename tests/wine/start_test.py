#!/usr/bin/env python3
"""The Windows dms2dd under Wine opens its window as a person first sees
it: the desktop gives it the focus, every field is empty, the degrees field
has the keyboard focus, the captions read as written, and it keeps running."""

import time
import unittest

from wine_session import STEP_LIMIT, WineSession, wait_until

CAPTIONS = {
    "Label2": "Conversion  D M S => D.ddd",
    "Label1(0)": "Degrés",
    "Label1(1)": "Minutes",
    "Label1(2)": "Secondes",
    "Label3": "Suivant : Tab ou CR  / Effacer tout : Esc",
    "Label4": "KZ 2020",
    "Command1": "Copier",
}


class StartTest(unittest.TestCase):
    def test_window_at_start(self):
        with WineSession("start") as session:
            # The window manager gives the new window the focus by itself.
            self.assertTrue(wait_until(lambda: session.probe("active").stdout == b"yes\n", STEP_LIMIT),
                            "the desktop did not make Form1 the active window")
            self.assertEqual(session.wait_for_focus("Text1(0)"), "Text1(0)")
            for field in ("Text1(0)", "Text1(1)", "Text1(2)", "Text2"):
                with self.subTest(field=field):
                    self.assertEqual(session.text(field), "")
            for control, caption in CAPTIONS.items():
                with self.subTest(control=control):
                    self.assertEqual(session.text(control), caption)

            title = session.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"]).stdout
            self.assertEqual(len(title.split()), 1, "one window titled Form1")

            # Still there a moment later: nothing ended it once it was up.
            time.sleep(1)
            self.assertTrue(session.is_running(), session.program_output())
            self.assertEqual(session.client_size(), (337, 189))


if __name__ == "__main__":
    unittest.main()
