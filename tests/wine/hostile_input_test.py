#!/usr/bin/env python3
"""Text no one should type, pasted into and typed in the Windows window under
Wine: the window survives it, shows what the number reading makes of it, and
still answers the next keystroke."""

import unittest

from wine_session import WineSession, localised

OVERFLOW = "Dépassement de capacité"
MEGABYTE = 1 << 20
PASTE_LIMIT = 60

# name, how it comes ("paste" or "type"), the field, the text, the result
# once the fields held 10, 30 and 36 ("." for the locale's separator), the
# beeps: an overflow beeps once.
#
# A megabyte of digits is not pasted here: Wine's own edit control lays out a
# long run of digits in time that grows much faster than the text (50,000
# digits take seconds, a megabyte many minutes, all of it inside Wine's
# comctl32 and gdi32), so under Wine that paste would test Wine. The
# megabyte below is the same size of paste through the same path, ending in
# letters, which Wine lays out at once.
ROWS = [
    ("a number and a megabyte of letters pasted reads the number", "paste", "degrees", "12" + "x" * MEGABYTE,
     "12.51", 0),
    ("1e999 typed in the degrees overflows", "type", "degrees", "1e999", OVERFLOW, 1),
    ("nan typed in the degrees reads as 0", "type", "degrees", "nan", "0.51", 0),
]


class HostileInputTest(unittest.TestCase):
    def test_rows(self):
        for name, how, field, text, result, beeps in ROWS:
            with self.subTest(name), WineSession("hostile-" + name) as session:
                session.perform(["click degrees", "type 10", "click minutes", "type 30", "click seconds", "type 36"])
                self.assertEqual(session.wait_for_text("Text2", localised("10.51")), localised("10.51"))
                control = {"degrees": "Text1(0)", "minutes": "Text1(1)", "seconds": "Text1(2)"}[field]
                # The field's text selected with Home and Shift+End, which
                # every edit control takes (user32's own takes no Ctrl+A).
                if how == "paste":
                    session.perform(["offer " + text, "click " + field, "key Home", "key shift+End", "key ctrl+v"])
                else:
                    session.perform(["click " + field, "key Home", "key shift+End", "type " + text])
                expected = result if result == OVERFLOW else localised(result)
                # A megabyte takes the window a while on a loaded machine.
                self.assertEqual(session.wait_for_text("Text2", expected, limit=PASTE_LIMIT), expected)
                # The field keeps the whole text: no length limit cuts it.
                self.assertEqual(session.text_length(control), len(text))

                # Still answers: a 7 typed over the text is read like any other.
                session.perform(["key Home", "key shift+End", "type 7"])
                self.assertEqual(session.wait_for_text(control, "7"), "7")
                self.assertEqual(session.wait_for_text("Text2", localised("7.51")), localised("7.51"))
                self.assertEqual(session.bells(), beeps)
                self.assertTrue(session.is_running(), session.program_output())


if __name__ == "__main__":
    unittest.main()
