#!/usr/bin/env python3
"""Writes the metasoul panel's eight quadrant pictures (Data/pic/MetaSoulEquip/Quadrant1.tga
... Quadrant8.tga): a disc with as many spokes as its number; and the animation packs of
the panel and the metasoul work-skill windows (Data/pic/res/magic/828.mfp ... 841.mfp):
the two trigram wheels (24 and 32 frames: a pointer going round), the full-set glow,
the draw effects, the trigram marks and the evolve effects (a pulsing ring).

They are committed; run this again only to change them:  python3 client/tools/make_metasoul_pictures.py
"""
import math

from make_control_pictures import mfp, rle8
from make_pictures import pic_out, tga32


def quadrant(number):
    def pixel(x, y):
        dx, dy = x - 19.5, y - 19.5
        ring = dx * dx + dy * dy
        if ring > 19 ** 2:
            return (0, 0, 0, 0)
        angle = (math.atan2(dy, dx) + math.pi) / (2 * math.pi) * number
        if ring > 4 and abs(angle - round(angle)) < 0.06:
            return (240, 220, 120, 255)
        return (60 + number * 20, 40, 120 - number * 8, 255)
    return pixel


def wheel(size, count):
    def frame(n):
        turn = n / count * 2 * math.pi

        def index(x, y):
            dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
            ring = math.hypot(dx, dy)
            if ring > size / 2:
                return None
            if ring > size / 2 - 3:
                return 1
            along = dx * math.sin(turn) - dy * math.cos(turn)
            across = dx * math.cos(turn) + dy * math.sin(turn)
            return 2 if along > 0 and abs(across) < 2 else None
        return index
    return [(0, 0, rle8(size, size, frame(n))) for n in range(count)]


def pulse(size, count):
    def frame(n):
        radius = 2 + (size / 2 - 2) * n / max(count - 1, 1)

        def index(x, y):
            ring = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
            return 1 if abs(ring - radius) < 1.5 else None
        return index
    return [(0, 0, rle8(size, size, frame(n))) for n in range(count)]


def main():
    gold, white = 0xFEA0, 0xFFFF
    mfp(pic_out("res", "magic", "828.mfp"), wheel(96, 24), [0x0000, gold, white])
    mfp(pic_out("res", "magic", "829.mfp"), wheel(96, 32), [0x0000, gold, white])
    mfp(pic_out("res", "magic", "830.mfp"), pulse(64, 16), [0x0000, gold])
    for name in ("831", "832", "833", "834"):
        mfp(pic_out("res", "magic", name + ".mfp"), pulse(48, 10), [0x0000, white])
    for name in ("836", "837"):
        mfp(pic_out("res", "magic", name + ".mfp"), pulse(16, 10), [0x0000, gold])
    for name in ("838", "839", "840", "841"):
        mfp(pic_out("res", "magic", name + ".mfp"), pulse(64, 12), [0x0000, white])
    for number in range(1, 9):
        tga32(pic_out("MetaSoulEquip", "Quadrant%d.tga" % number), 40, 40, quadrant(number))


if __name__ == "__main__":
    main()
