#!/usr/bin/env python3
"""Writes the pictures of the war-soul windows in the shipped client directory: the
background of the first neidan cell (Common/Grid/zhudan.tga), the command bar's cells
(PetCommand), the skill cursor, and the attack-kind and direction pictures of the
advancement windows.
They are committed; run this again only to change them:  python3 client/tools/make_pet_pictures.py
"""

from make_pictures import bmp, tga32, pic_out as out


def zhudan(x, y):
    d = (x - 15.5) ** 2 + (y - 15.5) ** 2
    if d > 15.5 ** 2:
        return (30, 24, 40, 255)
    return (120, 60, 160, 255) if d > 12 ** 2 else (60, 30, 90, 255)


def plain(colour, alpha=None):
    """A framed square of one colour."""
    def pixel(x, y):
        edge = x in (0, 31) or y in (0, 31)
        c = (20, 20, 20) if edge else colour
        return c + ((255,) if alpha is None else (alpha,))
    return pixel


def main():
    tga32(out("Common", "Grid", "zhudan.tga"), 32, 32, zhudan)
    for name, colour in (("Attack", (200, 60, 40)), ("Follow", (60, 160, 60)), ("Stop", (60, 90, 200))):
        bmp(out("PetCommand", name + ".bmp"), 32, 32, plain(colour))
        bmp(out("PetCommand", name + "_b.bmp"), 32, 32, plain(tuple(v // 3 for v in colour)))
    tga32(out("cursor", "ct_attack.tga"), 32, 32, lambda x, y: (220, 40, 40, 255 if abs(x - y) < 3 else 0))
    bmp(out("Common", "Decorate", "wu.bmp"), 32, 32, plain((180, 110, 60)))
    bmp(out("Common", "Decorate", "fa.bmp"), 32, 32, plain((80, 100, 200)))
    for i, name in enumerate(("dun", "fu", "fa", "shen", "mo", "an", "gong")):
        tga32(out("Pet", name + ".tga"), 32, 32, plain((40 + 30 * i, 200 - 20 * i, 90)))


if __name__ == "__main__":
    main()
