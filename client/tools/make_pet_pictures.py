#!/usr/bin/env python3
"""Writes the pictures of the war-soul windows in the shipped client directory: the
background of the first neidan cell (Common/Grid/zhudan.tga).
They are committed; run this again only to change them:  python3 client/tools/make_pet_pictures.py
"""

from make_pictures import tga32, pic_out as out


def zhudan(x, y):
    d = (x - 15.5) ** 2 + (y - 15.5) ** 2
    if d > 15.5 ** 2:
        return (30, 24, 40, 255)
    return (120, 60, 160, 255) if d > 12 ** 2 else (60, 30, 90, 255)


def main():
    tga32(out("Common", "Grid", "zhudan.tga"), 32, 32, zhudan)


if __name__ == "__main__":
    main()
