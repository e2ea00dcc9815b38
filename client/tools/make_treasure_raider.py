#!/usr/bin/env python3
"""Writes the treasure raider's maze (Data/scp/TreasureRaiderMaze.cse) and its pictures
(Data/pic/TreasureRaider): the 1000 x 200 background with the walk drawn on it, and one
32 x 32 picture for each cell type 0 to 9.

The map control is 600 pixels wide, so a cell at background x X has the table x X + 75
(the map draws cells at 125 + x - 600 from its left edge, the background from 400).
They are committed; run this again only to change them:  python3 client/tools/make_treasure_raider.py
"""
import os
import struct

from make_pictures import tga32, pic_out

HERE = os.path.dirname(os.path.abspath(__file__))
SCP = os.path.join(HERE, "..", "Data", "scp")
WIDTH, HEIGHT = 1000, 200
ROWS = (6, 54, 102, 150)
PER_ROW = 35
STEP = 28
FIXED = {30: 3, 55: 4, 70: 2, 100: 3, 120: 4}


def cells():
    """The 140 cells of the walk, a snake over four rows: (type, background x, y)."""
    out = []
    for i in range(PER_ROW * len(ROWS)):
        row, k = divmod(i, PER_ROW)
        x = 10 + (k if row % 2 == 0 else PER_ROW - 1 - k) * STEP
        out.append((FIXED.get(i, 0), x, ROWS[row]))
    return out


def tga_rle24(path, w, h, pixel):
    """Run-length 24-bit TGA, top-left origin; pixel(x, y) -> (r, g, b)."""
    head = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, w, h, 24, 0x20)
    body = bytearray()
    for y in range(h):
        x = 0
        while x < w:
            colour = pixel(x, y)
            run = 1
            while x + run < w and run < 128 and pixel(x + run, y) == colour:
                run += 1
            body += bytes((0x80 | (run - 1), colour[2], colour[1], colour[0]))
            x += run
    with open(path, "wb") as f:
        f.write(head + body)


def main():
    walk = cells()
    squares = [(x, y) for _, x, y in walk]

    def background(x, y):
        for sx, sy in squares:
            if sx <= x < sx + 32 and sy <= y < sy + 32:
                return (150, 120, 70)
        return (40, 70, 40)
    tga_rle24(pic_out("TreasureRaider", "MazeMap.tga"), WIDTH, HEIGHT, background)

    colours = [(230, 230, 230), (240, 200, 40), (200, 40, 40), (60, 160, 230), (160, 80, 200), (250, 210, 0),
               (90, 200, 90), (220, 120, 40), (120, 120, 120), (40, 200, 200)]
    for kind, colour in enumerate(colours):
        def pixel(x, y, colour=colour):
            edge = x in (0, 31) or y in (0, 31)
            return (0, 0, 0, 255) if edge else colour + (255,)
        tga32(pic_out("TreasureRaider", "%d.tga" % kind), 32, 32, pixel)

    with open(os.path.join(SCP, "TreasureRaiderMaze.cse"), "w", encoding="ascii", newline="\n") as f:
        f.write("Type,X,Y\n")
        for kind, x, y in walk:
            f.write("%d,%d,%d\n" % (kind, x + 75, y))


if __name__ == "__main__":
    main()
