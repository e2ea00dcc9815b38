#!/usr/bin/env python3
"""Writes the pictures of the trade windows in the shipped client directory: the empty
cell of the year auction (Common/Grid/Grid.bmp), the mall entry icon in its two states
(TradeCity/SmallIcon_u.tga, SmallIcon_l.tga) and the bitmap previews of the shipped
goods (TradeCity/sBmp/<item id>.bmp).
They are committed; run this again only to change them:  python3 client/tools/make_trade_pictures.py
"""

from make_pictures import bmp, tga32, pic_out as out



def grid(x, y):
    edge = x in (0, 31) or y in (0, 31)
    return (90, 90, 110) if edge else (20, 22, 30)


def icon(lit):
    def pixel(x, y):
        d = (x - 15.5) ** 2 + (y - 15.5) ** 2
        if d > 15.5 ** 2:
            return (0, 0, 0, 0)
        base = (250, 200, 60) if lit else (200, 150, 40)
        return base + (255,)
    return pixel


def main():
    bmp(out("Common", "Grid", "Grid.bmp"), 32, 32, grid)
    tga32(out("TradeCity", "SmallIcon_u.tga"), 32, 32, icon(False))
    tga32(out("TradeCity", "SmallIcon_l.tga"), 32, 32, icon(True))
    bmp(out("TradeCity", "sBmp", "5003.bmp"), 64, 64, lambda x, y: (x * 4, y * 4, 128))


if __name__ == "__main__":
    main()
