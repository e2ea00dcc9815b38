#!/usr/bin/env python3
"""Writes the small pictures of the shipped client directory (Data/pic/Common).

They are committed; run this again only to change them:  python3 client/tools/make_pictures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Data", "pic", "Common")
PIC = os.path.join(HERE, "..", "Data", "pic")


def pic_out(*parts):
    """The path of a picture under Data/pic, its folder made."""
    path = os.path.join(PIC, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def tga32(path, w, h, pixel):
    """Uncompressed 32-bit TGA, top-left origin; pixel(x, y) -> (r, g, b, a)."""
    head = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, w, h, 32, 0x28)
    body = bytearray()
    for y in range(h):
        for x in range(w):
            r, g, b, a = pixel(x, y)
            body += bytes((b, g, r, a))
    with open(path, "wb") as f:
        f.write(head + body)


def bmp(path, w, h, pixel, palette=None):
    """Bottom-up BMP: 24-bit, or 8-bit when a palette is given (pixel then gives an index)."""
    bits = 8 if palette else 24
    stride = (w * bits + 31) // 32 * 4
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in (palette or []))
    offset = 14 + 40 + len(pal)
    rows = bytearray()
    for y in reversed(range(h)):
        row = bytearray()
        for x in range(w):
            v = pixel(x, y)
            row += bytes((v,)) if palette else bytes((v[2], v[1], v[0]))
        rows += row + bytes(stride - len(row))
    head = b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(rows), 2835, 2835, len(palette or []), 0)
    with open(path, "wb") as f:
        f.write(head + info + pal + rows)


def box16(x, y):
    # A framed square with its four corners cut away (transparent).
    if (x in (0, 15)) and (y in (0, 15)):
        return (0, 0, 0, 0)
    if x in (0, 15) or y in (0, 15):
        return (230, 200, 120, 255)
    return (60, 70, 110, 160)


def button(x, y):
    # A vertical gradient with a light top edge, 64 x 24.
    if y == 0:
        return (250, 240, 200)
    shade = 150 - y * 4
    return (shade, shade // 2 + 40, 40)


def panel(x, y):
    return ((x // 4) + (y // 4)) % 2 + (2 if x in (0, 31) or y in (0, 31) else 0)


def main():
    os.makedirs(OUT, exist_ok=True)
    tga32(os.path.join(OUT, "Box16.tga"), 16, 16, box16)
    bmp(os.path.join(OUT, "Button.bmp"), 64, 24, button)
    bmp(os.path.join(OUT, "Panel8.bmp"), 32, 32, panel,
        palette=[(24, 28, 40), (36, 42, 60), (200, 170, 90), (230, 200, 120)])


if __name__ == "__main__":
    main()
