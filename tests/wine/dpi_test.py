#!/usr/bin/env python3
"""The Windows window under Wine at 96 and at 144 dots per inch (Wine's
LogPixels): the client area in pixels, every caption whole, and the longest
result whole in the result field. The screenshots are kept for a look."""

import unittest

from wine_session import STEP_LIMIT, WineSession, wait_for

OVERFLOW = "Dépassement de capacité"
# The labels: each paints its own background, as its top-left pixel shows.
LABELS = ("Label1(0)", "Label1(1)", "Label1(2)", "Label2", "Label3", "Label4")

# dots per inch, the client area expected.
RESOLUTIONS = [(96, (337, 189)), (144, (506, 284))]


def ink(image, rect):
    """The columns and the rows, within rect, of the pixels that stand out
    from the background at its top-left corner, relative to rect."""
    x0, y0, width, height = rect
    background = image.pixel(x0, y0)
    columns, rows = set(), set()
    for y in range(height):
        for x in range(width):
            if sum(abs(a - b) for a, b in zip(image.pixel(x0 + x, y0 + y), background)) > 150:
                columns.add(x)
                rows.add(y)
    return columns, rows


def inset(rect, by):
    x, y, width, height = rect
    return x + by, y + by, width - 2 * by, height - 2 * by


class DpiTest(unittest.TestCase):
    def test_window_at_each_resolution(self):
        for dpi, client in RESOLUTIONS:
            with self.subTest(dpi=dpi), WineSession(f"dpi-{dpi}", dpi=dpi) as session:
                width, height = session.client_size()
                self.assertLessEqual(abs(width - client[0]), 1, (width, height))
                self.assertLessEqual(abs(height - client[1]), 1, (width, height))

                session.perform(["click degrees", "type -1.79E308", "click minutes", "type -1E308"])
                self.assertEqual(session.wait_for_text("Text2", OVERFLOW), OVERFLOW)
                session.perform(["click seconds"])

                # The result field lays the whole text out within itself.
                first, end, inside = wait_for(lambda: [int(n) for n in session.probe("extent", "Text2").stdout.split()],
                                              lambda extent: extent[0] >= 0 and extent[1] <= extent[2], STEP_LIMIT)
                self.assertGreaterEqual(first, 0, "the result's start is scrolled out of sight")
                self.assertLessEqual(end, inside, "the result's end lies beyond the field")

                # Each caption is one line that ends short of its box's right
                # edge: a caption cut there would reach it, one wrapped
                # would show a second line, or only its top.
                image = session.screenshot(keep_as=f"wine-form1-{dpi}dpi.png")
                # The button's face, inside its raised border.
                captions = [(label, session.screen_rect(label)) for label in LABELS]
                captions.append(("Command1", inset(session.screen_rect("Command1"), dpi * 4 // 96)))
                for control, rect in captions:
                    with self.subTest(dpi=dpi, control=control):
                        columns, rows = ink(image, rect)
                        self.assertTrue(columns, "nothing drawn")
                        self.assertLess(max(columns), rect[2] - 1, f"ink at the right edge of {rect}")
                        self.assertEqual(len(rows), max(rows) - min(rows) + 1,
                                         f"more than one line of ink in {rect}: rows {sorted(rows)}")


if __name__ == "__main__":
    unittest.main()
