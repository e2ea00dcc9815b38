#!/usr/bin/env python3
"""Writes the maze of doors' door pictures (Data/pic/Door): open, closed and out of
play, each 70 x 120 like the door label that shows them.

They are committed; run this again only to change them:  python3 client/tools/make_maze_pictures.py
"""
from make_pictures import tga32, pic_out

W, H = 70, 120


def door(frame, panel, mark):
    """A door: a frame, a panel and, where mark(x, y) says so, the mark's colour."""
    def pixel(x, y):
        if x < 4 or y < 4 or x >= W - 4 or y >= H - 4:
            return frame + (255,)
        if mark(x, y):
            return (230, 210, 120, 255)
        return panel
    return pixel


def main():
    # Open: only the frame, so the prize cell shows through.
    tga32(pic_out("Door", "DoorOpen.tga"), W, H, door((150, 110, 60), (0, 0, 0, 0), lambda x, y: False))
    # Closed: two wings with a knob each.
    knob = lambda x, y: (x - 30) ** 2 + (y - 64) ** 2 <= 9 or (x - 40) ** 2 + (y - 64) ** 2 <= 9
    seam = lambda x, y: x == 35
    tga32(pic_out("Door", "DoorClose.tga"), W, H,
          door((150, 110, 60), (110, 70, 40, 255), lambda x, y: knob(x, y) or seam(x, y)))
    # Out of play: grey, crossed out.
    cross = lambda x, y: abs(x * H - y * W) < 2 * H or abs((W - x) * H - y * W) < 2 * H
    tga32(pic_out("Door", "DoorInvalid.tga"), W, H, door((90, 90, 90), (60, 60, 60, 255), cross))


if __name__ == "__main__":
    main()
