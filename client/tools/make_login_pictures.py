#!/usr/bin/env python3
"""Writes the pictures of the login stage (Data/pic/Login): the background animation
as ten JPEG frames in a ".fsp" pack, for both layouts, and the top and bottom pictures
of the 800x600 layout.

They are committed; run this again only to change them:  python3 client/tools/make_login_pictures.py
"""
import os
import struct

from make_pictures import bmp

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Data", "pic", "Login")

# Baseline grey JPEG whose 8x8 blocks are each one flat value: only DC terms are coded.
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALS = list(range(12))


def huffman_codes(bits, vals):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, value, length):
        for i in reversed(range(length)):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc, self.n = 0, 0

    def flush(self):
        while self.n:
            self.put(1, 1)
        return bytes(self.out)


def segment(marker, body):
    return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body


def jpeg(w, h, block_value):
    """block_value(bx, by) -> 0..255 for each 8x8 block; w and h multiples of 8."""
    dc = huffman_codes(DC_BITS, DC_VALS)
    bits = BitWriter()
    prev = 0
    for by in range(h // 8):
        for bx in range(w // 8):
            coef = 8 * (block_value(bx, by) - 128)
            diff, prev = coef - prev, coef
            cat = abs(diff).bit_length()
            code, length = dc[cat]
            bits.put(code, length)
            if cat:
                bits.put(diff if diff > 0 else diff + (1 << cat) - 1, cat)
            bits.put(0, 1)  # end of block: the AC table's one code
    data = bits.flush()
    return (b"\xFF\xD8"
            + segment(0xDB, b"\x00" + bytes([1] * 64))
            + segment(0xC0, struct.pack(">BHHBBBB", 8, h, w, 1, 1, 0x11, 0))
            + segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALS))
            + segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00")
            + segment(0xDA, bytes([1, 1, 0x00, 0, 63, 0]))
            + data + b"\xFF\xD9")


def fsp(path, files):
    """A ".fsp" pack (docs/storebank.md) of (name, bytes) pairs."""
    index, data = bytearray(), bytearray()
    at = 8 + 72 * len(files)
    for name, body in files:
        index += name.encode("ascii").ljust(64, b"\0") + struct.pack("<II", at + len(data), len(body))
        data += body
    with open(path, "wb") as f:
        f.write(b"FSP1" + struct.pack("<I", len(files)) + index + data)


def frames(w, h):
    # A soft diagonal wave that moves one step a frame.
    def frame(i):
        return lambda bx, by: 40 + (bx + by + 3 * i) % 20 * 4
    return [("%04d.jpg" % i, jpeg(w, h, frame(i))) for i in range(10)]


def main():
    os.makedirs(OUT, exist_ok=True)
    fsp(os.path.join(OUT, "LoginAni.fsp"), frames(320, 240))
    fsp(os.path.join(OUT, "LoginAniS.fsp"), frames(256, 192))
    bmp(os.path.join(OUT, "LOGINBAK_TOPS.bmp"), 800, 40, lambda x, y: (30, 36, 60 + y))
    bmp(os.path.join(OUT, "LOGINBAK_BOTTOMS.bmp"), 800, 40, lambda x, y: (30, 36, 100 - y))


if __name__ == "__main__":
    main()
