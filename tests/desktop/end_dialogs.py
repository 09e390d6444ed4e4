"""The two mission-end dialogs as the screen shows them: where each stands, its
story's line boxes and its last line under the "OK" button."""

from dataclasses import dataclass

import game


@dataclass(frozen=True)
class EndDialog:
    title: str
    outer_corner: tuple
    client_width: int
    story: tuple       # (left, top, width) of each line's box
    line_height: int
    last_line: tuple   # (left, top, width)
    last_line_red: bool
    ok_middle: tuple   # in the client area


FAILURE = EndDialog(
    title=game.FAILURE_TITLE, outer_corner=(224, 132), client_width=400,
    story=((8, 8, 400), (8, 32, 389), (8, 56, 454), (8, 80, 420),
           (8, 104, 3499), (8, 128, 400), (8, 152, 400), (8, 176, 300)),
    line_height=20, last_line=(24, 248, 340), last_line_red=True, ok_middle=(197, 228))

SUCCESS = EndDialog(
    title=game.SUCCESS_TITLE, outer_corner=(253, 156), client_width=361,
    story=((8, 8, 348), (7, 24, 349), (7, 40, 307), (7, 56, 317),
           (7, 72, 333), (7, 88, 350), (7, 104, 326), (7, 120, 306)),
    line_height=16, last_line=(7, 184, 351), last_line_red=False, ok_middle=(181, 164))

INK_PER_LINE = 200  # pixels of text in one line of the story, at the least: a few words


def is_red(rgb):
    r, g, b = rgb
    return r > 200 and g < 80 and b < 80


def text_pixels(picture, dialog, box, red=False):
    """The pixels of text, black or red, inside a line's box, cut at the client area's edge."""
    left, top, width = box
    return picture.count(is_red if red else game.is_ink, left, top,
                         min(width, dialog.client_width - left), dialog.line_height)


class StoryInk:
    """The pixels of text in each line of an end dialog's story and its last
    line, read from one screenshot; true once every line is drawn. A dialog
    can be in front before it has painted, so the tests wait for this."""

    def __init__(self, screen, frame, dialog):
        client = screen.grab(frame.client_left, frame.client_top, frame.client_width, frame.client_height)
        self.story = [text_pixels(client, dialog, box) for box in dialog.story]
        self.last = text_pixels(client, dialog, dialog.last_line, red=dialog.last_line_red)
        self.last_red = dialog.last_line_red

    def __bool__(self):
        return min(self.story + [self.last]) >= INK_PER_LINE

    def __repr__(self):
        return (f"pixels of text in lines 1-{len(self.story)}: {self.story}, "
                f"in the last line{' (red)' if self.last_red else ''}: {self.last}")
