#!/usr/bin/env python3
"""Writes the background pictures of the character screens and the credits in the
shipped client directory, made as the login stage's are (make_login_pictures.py):
CreateActor/CreateActorBG.fsp and CreateActorBGS.fsp, the ten JPEG frames behind
character creation and selection for both layouts, and Cast/BG/ZN0000.jpg to
ZN0011.jpg, the twelve pictures the credits change between.

They are committed; run this again only to change them:  python3 client/tools/make_screen_frames.py
"""
import os

from make_login_pictures import fsp, frames, jpeg

HERE = os.path.dirname(os.path.abspath(__file__))
PIC = os.path.join(HERE, "..", "Data", "pic")


def main():
    create = os.path.join(PIC, "CreateActor")
    os.makedirs(create, exist_ok=True)
    fsp(os.path.join(create, "CreateActorBG.fsp"), frames(320, 240))
    fsp(os.path.join(create, "CreateActorBGS.fsp"), frames(256, 192))
    cast = os.path.join(PIC, "Cast", "BG")
    os.makedirs(cast, exist_ok=True)
    for i in range(12):
        # Each picture its own even shade with a slow band across it.
        with open(os.path.join(cast, "ZN%04d.jpg" % i), "wb") as f:
            f.write(jpeg(320, 240, lambda bx, by, i=i: 30 + 8 * i + (by // 6) % 4 * 6))


if __name__ == "__main__":
    main()
