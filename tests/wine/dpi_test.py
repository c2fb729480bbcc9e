#!/usr/bin/env python3
"""The Windows window under Wine at 96 and at 144 dots per inch (Wine's
LogPixels): the client area in pixels, every caption whole, the longest
result whole in the result field, and each field's line of text in the
middle of its box's height. The screenshots are kept for a look."""

import unittest

from wine_session import STEP_LIMIT, WineSession, wait_for

OVERFLOW = "Dépassement de capacité"
# The labels: each paints its own background, as its top-left pixel shows.
LABELS = ("Label1(0)", "Label1(1)", "Label1(2)", "Label2", "Label3", "Label4")
FIELDS = ("Text1(0)", "Text1(1)", "Text1(2)", "Text2")

# dots per inch, the client area expected.
RESOLUTIONS = [(96, (337, 189)), (144, (506, 284))]


def ink(image, rect):
    """The pixels, within rect, that stand out from the background at its
    top-left corner, as (x, y) relative to rect."""
    x0, y0, width, height = rect
    background = image.pixel(x0, y0)
    return {(x, y) for y in range(height) for x in range(width)
            if sum(abs(a - b) for a, b in zip(image.pixel(x0 + x, y0 + y), background)) > 150}


def inset(rect, by):
    x, y, width, height = rect
    return x + by, y + by, width - 2 * by, height - 2 * by


class DpiTest(unittest.TestCase):
    def assert_lines_centred(self, session, when):
        """Each field lays its line of text out in the middle of its box's
        height, as the Debian window draws it: as much room above the line
        as below, give or take a pixel of rounding."""
        for field in FIELDS:
            with self.subTest(dpi=session.dpi, field=field, when=when):
                top, bottom, height = (int(n) for n in session.probe("line", field).stdout.split())
                self.assertLess(top, bottom, "no line of text")
                above, below = top, height - bottom
                self.assertLessEqual(abs(above - below), 1,
                                     f"line at rows {top}-{bottom} of a box {height} px tall: "
                                     f"{above} px above it, {below} px below")

    def test_window_at_each_resolution(self):
        widths = {}   # (control, dpi): how wide its caption's ink is
        for dpi, client in RESOLUTIONS:
            with self.subTest(dpi=dpi), WineSession(f"dpi-{dpi}", dpi=dpi) as session:
                width, height = session.client_size()
                self.assertLessEqual(abs(width - client[0]), 1, (width, height))
                self.assertLessEqual(abs(height - client[1]), 1, (width, height))
                self.assert_lines_centred(session, "at start")
                # The room above and below the line is the field's: a click
                # there puts the focus in it, as anywhere in the box.
                for field, band in (("Text1(1)", "above"), ("Text1(2)", "below")):
                    with self.subTest(dpi=dpi, field=field, click=band):
                        top, bottom, _ = (int(n) for n in session.probe("line", field).stdout.split())
                        x, y, width, _ = session.screen_rect(field)
                        session.click_at(x + width // 2, y + (top - 1 if band == "above" else bottom))
                        self.assertEqual(session.wait_for_focus(field), field)

                session.perform(["click degrees", "type -1.79E308", "click minutes", "type -1E308"])
                self.assertEqual(session.wait_for_text("Text2", OVERFLOW), OVERFLOW)
                session.perform(["click seconds"])

                # The result field lays the whole text out within itself.
                first, end, inside = wait_for(lambda: [int(n) for n in session.probe("extent", "Text2").stdout.split()],
                                              lambda extent: extent[0] >= 0 and extent[1] <= extent[2], STEP_LIMIT)
                self.assertGreaterEqual(first, 0, "the result's start is scrolled out of sight")
                self.assertLessEqual(end, inside, "the result's end lies beyond the field")
                # The result drawn smaller to fit is a shorter line, still
                # in the middle.
                self.assert_lines_centred(session, "with the result drawn smaller")

                # Each caption is one line that does not run into its box's
                # right edge. A glyph drawn flush with the edge may touch it
                # with a pixel or two (the tail of an s); one cut there
                # shows the strokes it was cut through. A caption wrapped
                # shows a second line, or the top of one.
                image = session.screenshot(keep_as=f"wine-form1-{dpi}dpi.png")
                # The button's face, inside its raised border.
                captions = [(label, session.screen_rect(label)) for label in LABELS]
                captions.append(("Command1", inset(session.screen_rect("Command1"), dpi * 4 // 96)))
                for control, rect in captions:
                    with self.subTest(dpi=dpi, control=control):
                        drawn = ink(image, rect)
                        self.assertTrue(drawn, "nothing drawn")
                        at_edge = [y for x, y in drawn if x == rect[2] - 1]
                        self.assertLessEqual(len(at_edge), 2, f"ink runs into the right edge of {rect} at rows {at_edge}")
                        widths[control, dpi] = max(x for x, _ in drawn) - min(x for x, _ in drawn) + 1
                        rows = {y for _, y in drawn}
                        self.assertEqual(len(rows), max(rows) - min(rows) + 1,
                                         f"more than one line of ink in {rect}: rows {sorted(rows)}")

        # A caption cut between two letters leaves no mark at the edge, but
        # it is then narrower at one resolution than the other's scale
        # allows: 144 dpi draws it half as wide again as 96, give or take
        # the fonts' hinting.
        for control in [*LABELS, "Command1"]:
            with self.subTest(control=control, compared="96 and 144 dpi"):
                if (control, 96) in widths and (control, 144) in widths:
                    ratio = widths[control, 144] / widths[control, 96]
                    self.assertTrue(1.3 <= ratio <= 1.7, f"{widths[control, 144]} px at 144 dpi, "
                                                         f"{widths[control, 96]} px at 96 dpi")


if __name__ == "__main__":
    unittest.main()
