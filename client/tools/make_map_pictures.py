#!/usr/bin/env python3
"""Writes the pictures of the map windows in the shipped client directory.

Data/pic/WorldMap holds the whole-world picture, the pictures of maps 1 and 2, their
captions for the map list, the marker pictures and the 38 map-icon pictures.
They are committed; run this again only to change them:  python3 client/tools/make_map_pictures.py
"""
import os

from make_pictures import bmp, tga32

HERE = os.path.dirname(os.path.abspath(__file__))
PIC = os.path.join(HERE, "..", "Data", "pic", "WorldMap")
ICON_NAMES = ["00", "01", "02", "03"] + [str(n) for n in range(10, 17)] + \
    [str(n) for n in range(20, 38)] + [str(n) for n in range(50, 59)]


def out(*parts):
    path = os.path.join(PIC, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def land(seed):
    """A small palette picture of land and water bands."""
    palette = [(20, 40, 90), (40, 110, 50), (120, 100, 60), (200, 200, 180)]
    return lambda x, y: ((x // 25 + y // 19 + seed) % 4)


def main():
    palette = [(20, 40, 90), (40, 110, 50), (120, 100, 60), (200, 200, 180)]
    bmp(out("World.bmp"), 200, 150, land(0), palette)
    for map_id in (1, 2):
        bmp(out("RegionMap", "%d.bmp" % map_id), 200, 150, land(map_id), palette)
        tga32(out("List", "%d.tga" % map_id), 120, 18, lambda x, y, m=map_id: (60 * m, 80, 40, 255))
    for name, colour in (("Self", (0, 255, 0)), ("Teamate", (255, 255, 0)), ("ClanMember", (0, 200, 255))):
        tga32(out("Icon", name + ".tga"), 16, 16, lambda x, y, c=colour: c + (255,))
    for name in ICON_NAMES:
        n = int(name)
        tga32(out("Icon", name + ".tga"), 14, 14, lambda x, y, n=n: ((n * 37) % 256, (n * 91) % 256, 200, 255))


if __name__ == "__main__":
    main()
