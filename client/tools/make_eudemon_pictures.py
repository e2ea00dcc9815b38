#!/usr/bin/env python3
"""Writes the pictures of the eudemon windows in the shipped client directory.

Data/pic/Eudemon holds the info page's backgrounds (bg2 a set not complete, bg3 no
eudemon, bg4 a complete set), the portraits by lowest quality (1.tga to 5.tga, and
1_L.tga to 5_L.tga for a set not complete), the comprehension tiers (green … purple,
"-l" lit), and the effects: 357 the cell glow, 365 the full set, 359 to 363 the
qualities and 900 the depot's purple glow. Data/pic/cursor/Fixing.tga is the sell cursor.
They are committed; run this again only to change them:  python3 client/tools/make_eudemon_pictures.py
"""
from make_control_pictures import mfp, rle8
from make_pictures import bmp, tga32, pic_out as out

QUALITY_COLOURS = {1: (0, 255, 0), 2: (10, 101, 251), 3: (255, 192, 0), 4: (255, 0, 0), 5: (156, 65, 225)}
TIERS = {"green": (0, 200, 0), "blue": (10, 101, 251), "yellow": (230, 200, 0), "red": (220, 0, 0),
         "purple": (156, 65, 225)}


def ring(n):
    """A ring that grows by a pixel a frame."""
    def index(x, y):
        d = abs(x - 16) + abs(y - 16)
        return 1 if n % 12 <= d <= n % 12 + 1 else None
    return index


def main():
    for name, colour in (("bg2", (40, 40, 60)), ("bg3", (30, 30, 30)), ("bg4", (60, 40, 80))):
        bmp(out("Eudemon", name + ".bmp"), 64, 64, lambda x, y, c=colour: c if (x + y) % 16 else (90, 90, 90))
    for q, colour in QUALITY_COLOURS.items():
        tga32(out("Eudemon", "%d.tga" % q), 32, 32, lambda x, y, c=colour: c + (255,))
        tga32(out("Eudemon", "%d_L.tga" % q), 32, 32, lambda x, y, c=colour: (c if (x + y) % 4 else (0, 0, 0)) + (255,))
    for name, colour in TIERS.items():
        tga32(out("Eudemon", name + ".tga"), 16, 16, lambda x, y, c=colour: tuple(v // 2 for v in c) + (255,))
        tga32(out("Eudemon", name + "-l.tga"), 16, 16, lambda x, y, c=colour: c + (255,))
    for number, frames in ((357, 11), (365, 7), (359, 41), (360, 41), (361, 41), (362, 41), (363, 41), (900, 15)):
        mfp(out("Eudemon", "%d.mfp" % number), [(0, 0, rle8(32, 32, ring(n))) for n in range(frames)],
            [0x0000, 0xFD20])
    tga32(out("cursor", "Fixing.tga"), 16, 16, lambda x, y: (200, 200, 200, 255) if x == y else (0, 0, 0, 0))


if __name__ == "__main__":
    main()
