#!/usr/bin/env python3
"""Writes the pictures of the task windows in the shipped client directory.

Data/pic/ADV/banner.jpg is the banner of the task windows (260, 390); OfficialPos holds
the activity guide's award boxes, closed (Box_u_N) and open (Box_open_N); DailyLogin holds
the sign-in calendar's month titles, day buttons, the mask of past days, the cumulative
prize pictures (DailyLogin/N.bmp) and res/magic/664.mfp the mark of today's cell.
They are committed; run this again only to change them:  python3 client/tools/make_task_pictures.py
"""

from make_control_pictures import mfp, rle8
from make_login_pictures import jpeg
from make_pictures import bmp, pic_out as out



def framed(w, h, fill, edge=1):
    """Index 1 on the border, fill inside (an 8-bit picture)."""
    def index(x, y):
        return 1 if x < edge or y < edge or x >= w - edge or y >= h - edge else fill
    return index


def main():
    with open(out("ADV", "banner.jpg"), "wb") as f:
        f.write(jpeg(416, 88, lambda bx, by: 60 + (bx * 3 + by * 5) % 90))
    palette = [(0, 0, 0), (230, 210, 160), (120, 80, 40), (200, 160, 40), (60, 60, 60), (40, 120, 200)]
    for n in range(1, 7):
        bmp(out("OfficialPos", "Box_u_%d.bmp" % n), 24, 24, framed(24, 24, 2), palette)
        bmp(out("OfficialPos", "Box_open_%d.bmp" % n), 24, 24, framed(24, 24, 3), palette)
    for month in range(1, 13):
        bmp(out("DailyLogin", "month_%d.bmp" % month), 64, 24, framed(64, 24, 2 + month % 3), palette)
    for day in range(1, 32):
        bmp(out("DailyLogin", "Btn_Day_%d.bmp" % day), 45, 50, framed(45, 50, 4 + day % 2), palette)
    bmp(out("DailyLogin", "Mask.bmp"), 45, 50, framed(45, 50, 4), palette)
    bmp(out("DailyLogin", "Signed.bmp"), 48, 48, framed(48, 48, 3, 4), palette)
    for n in range(1, 19):
        bmp(out("DailyLogin", "%d.bmp" % n), 56, 49, framed(56, 49, 2 + n % 4), palette)
    ring = [(0, 0, rle8(72, 76, lambda x, y, n=n: 1 if (x + y + n) % 12 < 2 else None)) for n in range(12)]
    mfp(out("res", "magic", "664.mfp"), ring, [0x0000, 0xFFE0])


if __name__ == "__main__":
    main()
