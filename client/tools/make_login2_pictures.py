#!/usr/bin/env python3
"""Writes the pictures of the character screens in the shipped client directory.

SelActor/59.mfp is the selection marker, CreateActor/58.mfp and 64.mfp the burst and the
loop around a chosen portrait, Login2/Highlight.tga the create button's light,
Loading/loading1..5.bmp (and the "S" forms) the loading pictures, Cast/Cast.tga the
credits strip. They are committed; run this again only to change them:
    python3 client/tools/make_login2_pictures.py
"""
import os

from make_control_pictures import PIC, mfp, rle8
from make_pictures import bmp, tga32


def ring(size, count, grow):
    """Frames of a ring whose radius changes with the frame number."""
    frames = []
    for n in range(count):
        r = 4 + (n * grow) % (size // 2 - 4)

        def index(x, y, r=r):
            d = ((x - size / 2) ** 2 + (y - size / 2) ** 2) ** 0.5
            return 1 if abs(d - r) < 1.5 else None

        frames.append((0, 0, rle8(size, size, index)))
    return frames


def main():
    mfp(os.path.join(PIC, "SelActor", "59.mfp"), ring(24, 12, 1), [0x0000, 0xFFE0])
    mfp(os.path.join(PIC, "CreateActor", "58.mfp"), ring(24, 16, 1), [0x0000, 0xFD20])
    mfp(os.path.join(PIC, "CreateActor", "64.mfp"), ring(24, 8, 2), [0x0000, 0xFFE0])
    os.makedirs(os.path.join(PIC, "Login2"), exist_ok=True)
    tga32(os.path.join(PIC, "Login2", "Highlight.tga"), 100, 28,
          lambda x, y: (255, 220, 90, 120 if 0 < x < 99 and 0 < y < 27 else 255))
    os.makedirs(os.path.join(PIC, "Loading"), exist_ok=True)
    shades = [(40, 60, 90), (70, 50, 40), (30, 70, 50), (80, 70, 30), (60, 40, 80)]
    for n, (r, g, b) in enumerate(shades, 1):
        for suffix in ("", "S"):
            bmp(os.path.join(PIC, "Loading", "loading%s%d.bmp" % (suffix, n)), 64, 48,
                lambda x, y, r=r, g=g, b=b: (r + y, g + y, b + y))
    os.makedirs(os.path.join(PIC, "Cast"), exist_ok=True)
    tga32(os.path.join(PIC, "Cast", "Cast.tga"), 64, 256,
          lambda x, y: (255, 255, 255, 255 if (y // 16) % 2 == 0 and 8 < x < 56 else 0))


if __name__ == "__main__":
    main()
