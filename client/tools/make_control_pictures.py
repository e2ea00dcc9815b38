#!/usr/bin/env python3
"""Writes the pictures of the module's controls in the shipped client directory.

Data/pic/Main/Time.mfp is the cool-down sweep drawn over item and skill cells: frame 0
darkens the whole cell, the last frame nothing, the frames between uncover it clockwise.
Data/pic/ProcessBar holds the progress window's frames and bar.
They are committed; run this again only to change them:  python3 client/tools/make_control_pictures.py
"""
import math
import os
import struct

from make_pictures import tga32

HERE = os.path.dirname(os.path.abspath(__file__))
PIC = os.path.join(HERE, "..", "Data", "pic")


def rle8(w, h, index):
    """An "RLE8" frame without its own palette; index(x, y) -> palette index or None (transparent)."""
    pixels = [index(x, y) for y in range(h) for x in range(w)]
    out = bytearray(b"RLE8" + struct.pack("<HHHH", w, h, 0, 0))
    i = 0
    while i < len(pixels):
        j = i
        if pixels[i] is None:
            while j < len(pixels) and pixels[j] is None and j - i < 64:
                j += 1
            out.append(0xC0 | (j - i - 1))
        else:
            while j < len(pixels) and pixels[j] == pixels[i] and j - i < 64:
                j += 1
            out += bytes((0x80 | (j - i - 1), pixels[i]))
        i = j
    return bytes(out)


def mfp(path, frames, palette):
    """frames: list of (x offset, y offset, rle bytes); kind 4 (with a palette)."""
    info_size = 12 + 2 * len(palette)
    data = bytearray()
    table = bytearray()
    for x, y, rle in frames:
        table += struct.pack("<IIHHHH", len(data), 0, x, y, 0, 0)
        data += rle
    head = struct.pack("<4sIBBHI", b"PEAK", 0, 4, 0, 0x0100, 0)
    info = struct.pack("<HHII", info_size, len(palette), len(data), len(frames))
    pal = b"".join(struct.pack("<H", c) for c in palette)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(head + info + pal + table + data)


def sweep(size, count):
    frames = []
    for n in range(count):
        done = n / (count - 1)

        def index(x, y):
            angle = math.atan2(x + 0.5 - size / 2, size / 2 - y - 0.5) % (2 * math.pi)
            return None if angle < done * 2 * math.pi else 1

        frames.append((0, 0, rle8(size, size, index)))
    return frames


def frame(edge):
    def pixel(x, y):
        if x in (0, 147) or y in (0, 29):
            return edge + (255,)
        return (30, 26, 20, 200)
    return pixel


if __name__ == "__main__":
    mfp(os.path.join(PIC, "Main", "Time.mfp"), sweep(32, 32), [0x0000, 0x0841])
    bar = os.path.join(PIC, "ProcessBar")
    os.makedirs(bar, exist_ok=True)
    tga32(os.path.join(bar, "Border.tga"), 148, 30, frame((200, 170, 90)))
    tga32(os.path.join(bar, "Border_l.tga"), 148, 30, frame((255, 230, 140)))
    # left cap, middle tile, right cap side by side, 4 pixels each
    tga32(os.path.join(bar, "Bar.tga"), 12, 10, lambda x, y: (240, 200 - 8 * y, 60, 255) if 4 <= x < 8
          else (200, 150, 40, 255))
