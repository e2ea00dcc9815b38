#!/usr/bin/env python3
"""Writes the equipment window's pictures: the seven lock-button states (Data/pic/EquipLock)
and the eighteen official badges (Data/pic/OfficialPos/Pos1.bmp ... Pos18.bmp).

They are committed; run this again only to change them:  python3 client/tools/make_equip_pictures.py
"""
from make_pictures import bmp, pic_out

LOCKS = {
    "unenable": (90, 90, 90),
    "lock": (200, 60, 40), "lockup": (230, 90, 60), "lockdown": (150, 40, 30),
    "unlock": (60, 160, 60), "unlockup": (90, 200, 90), "unlockdown": (40, 120, 40),
}


def lock(colour):
    def pixel(x, y):
        # A padlock: a shackle over a filled body.
        if y >= 10 and 3 <= x <= 20:
            return colour
        if y < 10 and (x in (6, 7, 16, 17) or (y in (2, 3) and 6 <= x <= 17)) and y >= 2:
            return colour
        return (20, 20, 20)
    return pixel


def badge(rank):
    def pixel(x, y):
        ring = (x - 24) ** 2 + (y - 24) ** 2
        if ring > 23 ** 2:
            return (0, 0, 0)
        return (120 + rank * 7, 90 + rank * 5, 30) if ring > 18 ** 2 else (200, 170, 60)
    return pixel


def main():
    for name, colour in LOCKS.items():
        bmp(pic_out("EquipLock", name + ".bmp"), 24, 24, lock(colour))
    for rank in range(1, 19):
        bmp(pic_out("OfficialPos", "Pos%d.bmp" % rank), 48, 48, badge(rank))


if __name__ == "__main__":
    main()
