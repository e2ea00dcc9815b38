#!/usr/bin/env python3
"""Writes the pictures of the power map and the big-world map in the shipped client directory.

Data/pic/PowerInfo holds the city emblems and plates in three sizes, the 49 city names,
the 800 x 600 background and the three war animations; Data/pic/BigWorld the four city
level pictures, the background and the two animations.
They are committed; run this again only to change them:  python3 client/tools/make_power_pictures.py
"""

from make_control_pictures import mfp, rle8
from make_pictures import bmp, pic_out as out

# Emblem sizes of the big, middle and small cities; plates are as wide, 10 high.
SIZES = {"big": 32, "mid": 24, "sm": 16}
PLATES = {"blue": (40, 80, 200), "red": (200, 40, 40), "gray": (120, 120, 120)}


def solid(colour):
    return lambda x, y: colour


def anim(path, colour, count=8):
    # Frames of a ring that grows from the centre.
    def ring(i):
        return lambda x, y: 1 if abs(max(abs(x - 7.5), abs(y - 7.5)) - i % 8) < 1 else None
    r, g, b = colour
    rgb565 = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
    mfp(path, [(0, 0, rle8(16, 16, ring(i))) for i in range(count)], [0x0000, rgb565])


def main():
    for size, side in SIZES.items():
        for role, colour in ((1, (200, 170, 60)), (2, (240, 210, 90)), (3, (150, 130, 60))):
            bmp(out("PowerInfo", "City", "basecity%s%d.bmp" % (size, role)), side, side, solid(colour))
        for plate, colour in PLATES.items():
            bmp(out("PowerInfo", "City", "%s%s.bmp" % (plate, size)), side + 16, 10, solid(colour))
    for k in range(1, 50):
        bmp(out("PowerInfo", "PowerName", "basepoint%d.bmp" % k), 24, 8, solid((250, 250, 250 - 4 * k)))
    bmp(out("PowerInfo", "PowerBG", "BG800X600.bmp"), 80, 60, solid((60, 50, 30)))
    for n in range(3):
        # 8, 10 and 12 frames, so that the pack a city plays can be told apart.
        anim(out("PowerInfo", "War", "war%d.mfp" % n), (255, 200 - 80 * n, 0), 8 + 2 * n)
    for level in range(1, 5):
        bmp(out("BigWorld", "citylevel%d.bmp" % level), 48, 32, solid((60 * level, 100, 60)))
    bmp(out("BigWorld", "BG.bmp"), 80, 60, solid((30, 50, 70)))
    anim(out("BigWorld", "battle.mfp"), (255, 60, 0))
    anim(out("BigWorld", "glow.mfp"), (255, 240, 120))


if __name__ == "__main__":
    main()
