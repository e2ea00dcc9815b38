#!/usr/bin/env python3
"""Writes the pictures of the player and target frames in the shipped client directory.

Data/pic/ActorInfo holds the frames' backgrounds (the plain one, the elite monster's,
and each with the war soul summoned) and the membership badge, lit and out.
They are committed; run this again only to change them:  python3 client/tools/make_actor_info_pictures.py
"""
import os

from make_pictures import tga32

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Data", "pic", "ActorInfo")


def frame(colour):
    def pixel(x, y):
        edge = x < 2 or y < 2 or x > 237 or y > 93
        return (200, 180, 120, 255) if edge else colour + (160,)
    return pixel


def badge(lit):
    def pixel(x, y):
        inside = (x - 8) ** 2 + (y - 8) ** 2 <= 49
        if not inside:
            return (0, 0, 0, 0)
        return (40, 120, 250, 255) if lit else (110, 110, 110, 255)
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, colour in (("NormalWnd", (30, 30, 40)), ("NormalWnd2", (30, 40, 70)),
                         ("SuperWnd", (70, 30, 30)), ("SuperWnd2", (80, 40, 70))):
        tga32(os.path.join(OUT, name + ".tga"), 240, 96, frame(colour))
    tga32(os.path.join(OUT, "SuperBlue.tga"), 16, 16, badge(True))
    tga32(os.path.join(OUT, "SuperBlueOut.tga"), 16, 16, badge(False))


if __name__ == "__main__":
    main()
