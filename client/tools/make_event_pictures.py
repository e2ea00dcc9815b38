#!/usr/bin/env python3
"""Writes the pictures of the event windows in the shipped client directory.

Data/pic/Common/Buttons/Feast*.tga are the feast tables' dishes and plates: a plate with
a coloured food on it (picture 0 the empty centre dish). Data/pic/res/magic holds the
tai-chi mirror's packs: the outer dial (355, 30 frames), the inner dial (353, 36), the
still centre (354), the glow (356, 10) and the prize flash (267, 27); the lotteries'
highlights (700, 15 frames) and draw (701, 8); the hunt's glows (786, 787), arrows
(789, 802 to 806) and banners (790 to 795), 11 frames each; the destiny door's idle
loops and openings of the five materials (808 to 817, 10 frames each), its shuffle (818)
and glow (824), and Common/Buttons/DestinieDoor<kind>_U.tga and _D.tga, its closed doors.
Data/pic/NetherCity holds the status board's rating and grade pictures.
They are committed; run this again only to change them:  python3 client/tools/make_event_pictures.py
"""
import math

from make_control_pictures import mfp, rle8
from make_pictures import tga32, pic_out as out

SIDE = 34


def dish(food):
    """A white plate; from food 1 on, a food of its own colour in the middle."""
    colour = (40 + 53 * food % 200, 200 - 15 * food % 180, 60 + 37 * food % 190)

    def pixel(x, y):
        d = math.hypot(x + 0.5 - SIDE / 2, y + 0.5 - SIDE / 2)
        if d > SIDE / 2:
            return (0, 0, 0, 0)
        if food and d < SIDE / 4:
            return colour + (255,)
        return (235, 230, 220, 255)
    return pixel


def dial(path, count, colour):
    """A ring with one spoke that turns by a frame's step."""
    r, g, b = colour
    rgb565 = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3

    def frame(n):
        angle = 2 * math.pi * n / count

        def index(x, y):
            dx, dy = x + 0.5 - 8, 8 - y - 0.5
            d = math.hypot(dx, dy)
            if abs(d - 7) < 1:
                return 1
            if d < 7 and abs(math.atan2(dx, dy) % (2 * math.pi) - angle) < 0.3:
                return 1
            return None
        return index
    mfp(path, [(0, 0, rle8(16, 16, frame(n))) for n in range(count)], [0x0000, rgb565])


DOOR_COLOURS = [(150, 100, 50), (120, 120, 130), (190, 110, 60), (200, 200, 210), (230, 190, 60)]


def door(colour, pressed):
    """A closed door of its material: a frame, two panels and a knob; pressed is brighter."""
    lift = 40 if pressed else 0
    r, g, b = (min(255, c + lift) for c in colour)

    def pixel(x, y):
        if x < 4 or x > 85 or y < 4 or y > 195:
            return (r // 2, g // 2, b // 2, 255)
        if 60 <= x <= 66 and 96 <= y <= 104:
            return (40, 30, 20, 255)
        if abs(x - 45) < 2:
            return (r * 3 // 4, g * 3 // 4, b * 3 // 4, 255)
        return (r, g, b, 255)
    return pixel


def plate(colour, mark):
    """A coloured plate with a light mark: the rating and grade pictures."""
    def pixel(x, y):
        if (x + y) % 12 < mark:
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


NETHER_PICTURES = [("ShenYiBan", 96, 24), ("BuKeNengDeRenWu", 96, 24), ("GaoShou", 96, 24),
                   ("MengHunGuoGuan", 96, 24), ("FanRen", 96, 24), ("ChiRu", 96, 24),
                   ("jia", 24, 24), ("yi", 24, 24), ("bing", 24, 24), ("ding", 24, 24)]


def destiny_door():
    for kind, colour in enumerate(DOOR_COLOURS):
        tga32(out("Common", "Buttons", "DestinieDoor%d_U.tga" % kind), 90, 200, door(colour, False))
        tga32(out("Common", "Buttons", "DestinieDoor%d_D.tga" % kind), 90, 200, door(colour, True))
    for n in range(808, 818):
        dial(out("res", "magic", "%d.mfp" % n), 10, DOOR_COLOURS[(n - 808) // 2 % 5])
    dial(out("res", "magic", "818.mfp"), 10, (200, 200, 255))
    dial(out("res", "magic", "824.mfp"), 10, (255, 250, 160))
    for i, (name, w, h) in enumerate(NETHER_PICTURES):
        colour = (60 + i * 19 % 190, 40 + i * 37 % 200, 90 + i * 53 % 160)
        tga32(out("NetherCity", name + ".tga"), w, h, plate(colour, 1 + i % 4))


def main():
    for food in range(14):
        tga32(out("Common", "Buttons", "Feast%d.tga" % food), SIDE, SIDE, dish(food))
    for image in (12, 13):
        tga32(out("Common", "Buttons", "Feast%d_1.tga" % image), SIDE, SIDE, dish(image + 2))
    dial(out("res", "magic", "355.mfp"), 30, (230, 200, 60))
    dial(out("res", "magic", "353.mfp"), 36, (120, 200, 240))
    dial(out("res", "magic", "354.mfp"), 1, (250, 250, 250))
    dial(out("res", "magic", "356.mfp"), 10, (255, 240, 150))
    dial(out("res", "magic", "267.mfp"), 27, (255, 120, 40))
    dial(out("res", "magic", "700.mfp"), 15, (255, 220, 80))
    dial(out("res", "magic", "701.mfp"), 8, (200, 120, 255))
    for n in (786, 787, 789, 790, 791, 792, 793, 794, 795, 802, 803, 804, 805, 806):
        dial(out("res", "magic", "%d.mfp" % n), 11, (60 + n % 7 * 30, 240 - n % 5 * 30, 90 + n % 3 * 60))
    destiny_door()


if __name__ == "__main__":
    main()
