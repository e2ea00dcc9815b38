#!/usr/bin/env python3
"""Writes the pictures of the war field and the cross-server war bracket in the shipped client directory.

Data/pic/OfficialPos holds the seat buttons: the vacant seat and the ten holders (five
professions, male and female), each up, down and hover; Data/pic/CrossServerWar the
bracket's background, its winner and champion marks and the date plate.
They are committed; run this again only to change them:  python3 client/tools/make_war_pictures.py
"""

from make_pictures import bmp, pic_out as out

SEATS = ["Challenge"] + [p + s for s in ("M", "W") for p in ("ZhanShi", "FaShi", "HuanShi", "AnWu", "GongShou")]
STATES = {"u": 0, "d": -30, "l": 30}


def solid(colour):
    return lambda x, y: colour


def main():
    for i, seat in enumerate(SEATS):
        for state, shift in STATES.items():
            base = (40 + 20 * i, 120 + 10 * (i % 5), 200 - 15 * i)
            colour = tuple(max(0, min(255, c + shift)) for c in base)
            bmp(out("OfficialPos", "%s_%s.bmp" % (seat, state)), 48, 48, solid(colour))
    pictures = {"elimination": (80, 80, 120, 40, 20), "final": (40, 30, 60, 80, 60), "winner1": (200, 160, 40, 16, 16),
                "winner2": (240, 200, 40, 16, 16), "champion": (255, 220, 60, 24, 24), "time": (60, 60, 90, 78, 14)}
    for name, (r, g, b, w, h) in pictures.items():
        bmp(out("CrossServerWar", name + ".bmp"), w, h, solid((r, g, b)))


if __name__ == "__main__":
    main()
