#!/usr/bin/env python3
"""Writes the pictures of the mount windows in the shipped client directory.

Data/pic/Eudemon/Blank.bmp is a mount cell not yet open; Data/pic/horse/yishouji.bmp
and noshouji.bmp the collection's collected and not-collected stamps; Data/pic/res/magic
holds the mounts' pictures (738, the collection's first, and 705), six frames each.
They are committed; run this again only to change them:  python3 client/tools/make_mount_pictures.py
"""
from make_control_pictures import mfp, rle8
from make_pictures import bmp, pic_out as out


def stamp(colour):
    def pixel(x, y):
        edge = x < 3 or y < 3 or x > 56 or y > 56
        return colour if edge or (x + y) % 12 < 2 else (250, 245, 230)
    return pixel


def gallop(n):
    """A block that moves by two pixels a frame."""
    def index(x, y):
        return 1 if 2 * n <= x < 2 * n + 12 and 6 <= y < 18 else None
    return index


def main():
    bmp(out("Eudemon", "Blank.bmp"), 36, 36, lambda x, y: (60, 60, 60) if (x + y) % 6 else (90, 90, 90))
    bmp(out("horse", "yishouji.bmp"), 60, 60, stamp((200, 40, 40)))
    bmp(out("horse", "noshouji.bmp"), 60, 60, stamp((110, 110, 110)))
    for number in (738, 705):
        mfp(out("res", "magic", "%d.mfp" % number), [(0, 0, rle8(24, 24, gallop(n))) for n in range(6)],
            [0x0000, 0xFD20])


if __name__ == "__main__":
    main()
