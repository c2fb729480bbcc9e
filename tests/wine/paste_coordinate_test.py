#!/usr/bin/env python3
"""A coordinate copied in another program and pasted into the degrees of the
Windows window under Wine, with Ctrl+V or through the field's context menu,
fills the three fields; the result and "Copier" follow, and Ctrl+Z in a field
brings back what the paste replaced there."""

import unittest

from wine_session import WineSession, localised

# As Wikipedia writes it, with the typographic marks.
COORDINATE = "2° 21′ 3″ W"
MARKER = "marqueur posé par le test"

# How the paste is done, after a click in the degrees.
WAYS = [
    ("Ctrl+V", lambda session: session.key("ctrl+v")),
    # Wine's French edit menu underlines the l of "Coller".
    ("the context menu's Paste", lambda session: session.choose_from_context_menu("Text1(0)", "l")),
]


class PasteCoordinateTest(unittest.TestCase):
    def test_pasted_from_another_program_fills_the_fields(self):
        for way, paste in WAYS:
            with self.subTest(way), WineSession("paste-" + way) as session:
                session.perform(["click degrees", "type 10", "click minutes", "type 30", "click seconds", "type 36",
                                 "offer " + COORDINATE, "click degrees"])
                paste(session)
                for field, expected in (("Text1(0)", "-2"), ("Text1(1)", "-21"), ("Text1(2)", "-3")):
                    self.assertEqual(session.wait_for_text(field, expected), expected, field)
                result = localised("-2.35083333333333")
                self.assertEqual(session.wait_for_text("Text2", result), result)

                # The parts went in as edits: the minutes typed before come
                # back, the other fields keep the pasted parts.
                session.perform(["click minutes", "key ctrl+z"])
                self.assertEqual(session.wait_for_text("Text1(1)", "30"), "30")
                self.assertEqual(session.text("Text1(0)"), "-2")
                self.assertEqual(session.text("Text1(2)"), "-3")
                undone = localised("-1.50083333333333")
                self.assertEqual(session.wait_for_text("Text2", undone), undone)

                session.perform(["offer " + MARKER, "click copier"])
                self.assertEqual(session.clipboard_once_it_holds(undone), undone)
                self.assertTrue(session.is_running(), session.program_output())


if __name__ == "__main__":
    unittest.main()
