#!/usr/bin/env python3
"""Writes the pictures and tables of the map windows in the shipped client directory.

Data/pic/WorldMap holds the whole-world picture, the pictures of maps 1 and 2, their
captions for the map list, the marker pictures and the 38 map-icon pictures.
Data/pic/OfficialPos holds the minimap fold button's pictures: "shouqi" (fold the group)
and "zhankai" (unfold it), each down, hover and up.
Data/scp/Family_NPCDF.res is the family homestead's NPC table (GBK, table key "tnzo").
They are committed; run this again only to change them:  python3 client/tools/make_map_data.py
"""
import os

from make_pictures import bmp, tga32

HERE = os.path.dirname(os.path.abspath(__file__))
PIC = os.path.join(HERE, "..", "Data", "pic", "WorldMap")
SCP = os.path.join(HERE, "..", "Data", "scp")
# NPCID, icon kind, map, description, x and y in pixels of the family map picture
FAMILY_NPCS = [
    (1, 16, 10, "家族管家", 200, 150),
    (2, 16, 10, "家族仓库", 420, 260),
    (3, 16, 10, "家族铁匠", 610, 380),
    (41, 16, 10, "家族祭坛", 300, 450),  # outside 1..count: shown only once an answer names it
]
ICON_NAMES = ["00", "01", "02", "03"] + [str(n) for n in range(10, 17)] + \
    [str(n) for n in range(20, 38)] + [str(n) for n in range(50, 59)]


def out(*parts):
    path = os.path.join(PIC, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def land(seed):
    """A small palette picture of land and water bands."""
    palette = [(20, 40, 90), (40, 110, 50), (120, 100, 60), (200, 200, 180)]
    return lambda x, y: ((x // 25 + y // 19 + seed) % 4)


def main():
    palette = [(20, 40, 90), (40, 110, 50), (120, 100, 60), (200, 200, 180)]
    bmp(out("World.bmp"), 200, 150, land(0), palette)
    for map_id in (1, 2):
        bmp(out("RegionMap", "%d.bmp" % map_id), 200, 150, land(map_id), palette)
        tga32(out("List", "%d.tga" % map_id), 120, 18, lambda x, y, m=map_id: (60 * m, 80, 40, 255))
    for name, colour in (("Self", (0, 255, 0)), ("Teamate", (255, 255, 0)), ("ClanMember", (0, 200, 255))):
        tga32(out("Icon", name + ".tga"), 16, 16, lambda x, y, c=colour: c + (255,))
    for name in ICON_NAMES:
        n = int(name)
        tga32(out("Icon", name + ".tga"), 14, 14, lambda x, y, n=n: ((n * 37) % 256, (n * 91) % 256, 200, 255))
    fold_pictures()
    family_table()


def fold_pictures():
    folder = os.path.join(HERE, "..", "Data", "pic", "OfficialPos")
    os.makedirs(folder, exist_ok=True)
    for stem, up in (("shouqi", True), ("zhankai", False)):
        for state, shade in (("d", 90), ("l", 200), ("u", 150)):
            # An arrow up (fold) or down (unfold) on a plate of the state's shade.
            def pixel(x, y, up=up, shade=shade):
                row = y - 6 if up else 17 - y
                return (240, 220, 120) if 0 <= row < 12 and abs(x - 12) <= row // 2 else (shade // 3, shade // 3, shade)
            bmp(os.path.join(folder, "%s_%s.bmp" % (stem, state)), 24, 24, pixel)


def family_table():
    lines = ['resscript "tnzo"', "# The family homestead's NPCs: one object a row.", 'FamilyNPC 0 "FamilyNPC" {']
    for npc_id, kind, map_id, text, x, y in FAMILY_NPCS:
        lines += ['  NPC %d "NPC%d" {' % (npc_id - 1, npc_id), "    NPCID = %d" % npc_id, "    IconType = %d" % kind,
                  "    MapID = %d" % map_id, '    szDescribe = "%s"' % text, "    x = %d" % x, "    y = %d" % y, "  }"]
    lines.append("}")
    with open(os.path.join(SCP, "Family_NPCDF.res"), "wb") as f:
        f.write(("\n".join(lines) + "\n").encode("gbk"))


if __name__ == "__main__":
    main()
