#!/usr/bin/env python3
"""Writes the speech-bubble frames of the new-player lead (Data/pic/PlayerLead).

Each frame is a rounded panel with a pointed tail whose tip is the frame's anchor, the
point that touches the target. They are committed; run this again only to change them:
    python3 client/tools/make_lead_pictures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Data", "pic", "PlayerLead")

FILL = (58, 40, 22, 225)
EDGE = (226, 186, 96, 255)
CLEAR = (0, 0, 0, 0)

# name: (width, height, panel (left, top, right, bottom), tail tip, tail base centre)
FRAMES = {
    "bubble_left_bottom.tga": (132, 86, (0, 0, 132, 71), (19, 85), (26, 70)),
    "bubble_right_bottom.tga": (132, 86, (0, 0, 132, 71), (113, 85), (106, 70)),
    "bubble_left_top.tga": (132, 80, (0, 14, 132, 80), (19, 1), (26, 15)),
    "bubble_right_top.tga": (132, 80, (0, 14, 132, 80), (113, 1), (106, 15)),
    "bubble_left.tga": (143, 62, (12, 0, 143, 62), (0, 32), (13, 32)),
    "bubble_right.tga": (143, 62, (0, 0, 131, 62), (142, 32), (130, 32)),
}


def inside_panel(x, y, panel, r=6):
    left, top, right, bottom = panel
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + r), right - 1 - r)
    cy = min(max(y, top + r), bottom - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_tail(x, y, tip, base, half=7):
    """A triangle from the tip to a base of 2*half pixels across the tail's direction."""
    tx, ty = tip
    bx, by = base
    if bx == tx:
        return False
    vertical = abs(by - ty) >= abs(bx - tx)
    if vertical:
        if not min(ty, by) <= y <= max(ty, by):
            return False
        t = (y - ty) / (by - ty)
        cx = tx + (bx - tx) * t
        return abs(x - cx) <= half * t
    if not min(tx, bx) <= x <= max(tx, bx):
        return False
    t = (x - tx) / (bx - tx)
    cy = ty + (by - ty) * t
    return abs(y - cy) <= half * t


def pixel(x, y, frame):
    _, _, panel, tip, base = frame
    solid = lambda px, py: inside_panel(px, py, panel) or inside_tail(px, py, tip, base)
    if not solid(x, y):
        return CLEAR
    edge = not all(solid(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return EDGE if edge else FILL


def tga32_rle(path, frame):
    """Run-length encoded 32-bit TGA, top-left origin; runs never cross a row."""
    w, h = frame[0], frame[1]
    head = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, w, h, 32, 0x28)
    body = bytearray()
    for y in range(h):
        row = [pixel(x, y, frame) for x in range(w)]
        x = 0
        while x < w:
            n = 1
            while x + n < w and n < 128 and row[x + n] == row[x]:
                n += 1
            r, g, b, a = row[x]
            body += bytes((0x80 | (n - 1), b, g, r, a))
            x += n
    with open(path, "wb") as f:
        f.write(head + body)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, frame in FRAMES.items():
        tga32_rle(os.path.join(OUT, name), frame)


if __name__ == "__main__":
    main()
