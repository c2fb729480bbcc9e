#!/usr/bin/env python3
"""What a person does in the Windows window under Wine, from outside, and
what the result then shows and "Copier" leaves on the clipboard. Every row
starts the program afresh; after each one the window still answers."""

import unittest

from wine_session import STEP_LIMIT, WineSession, localised, wait_for

# On the clipboard just before "Copier": the copy must replace it.
MARKER = "marqueur posé par le test"
OVERFLOW = "Dépassement de capacité"
INPUTS = ("Text1(0)", "Text1(1)", "Text1(2)")

# name, steps, what the three inputs then hold, what the result shows ("."
# for the locale's separator).
ROWS = [
    ("each field typed after a click on it",
     ["click degrees", "type 45", "click minutes", "type 12", "click seconds", "type 36"],
     ("45", "12", "36"), "45.21"),
    ("Enter moves on from degrees to minutes to seconds to the result",
     ["click degrees", "type 45", "key Return", "focus minutes", "type 12", "key Return", "focus seconds",
      "type 36", "key Return", "focus result"],
     ("45", "12", "36"), "45.21"),
    ("keyboard alone from the start: Enter, then Tab to Copier and Space",
     ["focus degrees", "type 45", "key Return", "focus minutes", "type 12", "key Return", "focus seconds",
      "type 36", "key Return", "focus result", "key Tab", "focus copier"],
     ("45", "12", "36"), "45.21"),
    ("Escape in the degrees empties every field and moves on",
     ["click degrees", "type 45", "click minutes", "type 12", "click degrees", "key Escape", "focus minutes"],
     ("", "", ""), ""),
    ("Escape in the seconds empties every field and moves on to the result",
     ["click degrees", "type 45", "click seconds", "type 36", "key Escape", "focus result"],
     ("", "", ""), ""),
    ("Escape in the result empties the inputs, shows 0 and moves on to Copier",
     ["click degrees", "type 45", "click minutes", "type 12", "click result", "key Escape", "focus copier"],
     ("", "", ""), "0"),
    ("sum beyond the range of numbers",
     ["click degrees", "type -1.79E308", "click minutes", "type -1E308"],
     ("-1.79E308", "-1E308", ""), OVERFLOW),
]


class ScenarioTest(unittest.TestCase):
    def test_rows(self):
        for name, steps, inputs, result in ROWS:
            with self.subTest(name), WineSession("scenario-" + name) as session:
                session.perform(steps)
                expected = result if result == OVERFLOW else localised(result)
                self.assertEqual(session.wait_for_text("Text2", expected), expected)
                for field, text in zip(INPUTS, inputs):
                    self.assertEqual(session.text(field), text, field)

                # Copier puts the result on the clipboard, clicked or, once
                # the keys brought the focus there, pressed with Space.
                session.offer(MARKER)
                if session.focus() == "Command1":
                    session.key("space")
                else:
                    session.click("Command1")
                self.assertEqual(session.clipboard_once_it_holds(expected), expected)
                self.check_still_answers(session)

    def test_refused_minutes(self):
        """75 minutes: one beep, the field's text in red, the result left as
        it was; the refused value still counts once another field changes."""
        with WineSession("refused") as session:
            session.perform(["click degrees", "type 45", "click minutes", "type 7"])
            before = localised("45.1166666666667")
            self.assertEqual(session.wait_for_text("Text2", before), before)
            minutes = session.screen_rect("Text1(1)")
            self.assertEqual(red_pixels(session.screenshot(), minutes), 0)
            self.assertEqual(session.bells(), 0)

            session.perform(["key End", "type 5"])
            self.assertEqual(session.wait_for_text("Text1(1)", "75"), "75")
            self.assertEqual(session.wait_for_bells(1), 1)
            self.assertGreaterEqual(wait_for(lambda: red_pixels(session.screenshot(), minutes),
                                             lambda count: count >= 10, STEP_LIMIT),
                                    10, "the refused minutes are not shown in red")
            session.screenshot(keep_as="wine-refused-minutes.png")
            self.assertEqual(session.text("Text2"), before)
            self.assertEqual(session.bells(), 1, "one beep for one refused value")

            session.perform(["click seconds", "type 36"])
            after = localised("46.26")
            self.assertEqual(session.wait_for_text("Text2", after), after)

    def check_still_answers(self, session):
        """Still running, and a new value still gives a new result."""
        self.assertTrue(session.is_running(), session.program_output())
        session.perform(["click result", "key Escape", "focus copier", "click degrees", "type 7"])
        self.assertEqual(session.wait_for_text("Text2", "7"), "7")


def red_pixels(image, rect):
    """How many pixels of the rectangle a person would call pure red."""
    x0, y0, width, height = rect
    count = 0
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width):
            red, green, blue = image.pixel(x, y)
            if red >= 200 and green <= 60 and blue <= 60:
                count += 1
    return count


if __name__ == "__main__":
    unittest.main()
