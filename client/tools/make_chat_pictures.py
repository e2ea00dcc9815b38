#!/usr/bin/env python3
"""Writes the chat's pictures of the shipped client directory (Data/pic/Chat): the 80
emoticon strips, the input-method marks and the selection boxes. File names are GBK,
as the module asks for them.

They are committed; run this again only to change them:  python3 client/tools/make_chat_pictures.py
"""
import os

from make_pictures import bmp, tga32

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Data", "pic", "Chat")

FACES = ("放心 死了 高兴 汗 再见 微笑 呆 大怒 兴奋 疑惑 天真 英雄 吃 哭 着急 酷 害羞 小鸡 生气 贪婪 "
         "大哭 支持 暴笑 打人 做操 变脸 瞌睡 拜一拜 是吗 偷笑 大笑 友好 情书 点子 食物 太阳 月亮 鬼 酒 逊 "
         "礼物 亲 金子 女生 男生 情人 电话 问号 好 感叹号 红药 蓝药 晕 新鲜 澜垣 花 便便 Vek 心 爽 "
         "去哪里 等我 几级 组我 GO 平安符 我喜欢你 5 笨 雪 心碎 伞 醒目 狗 猪 信 雨 骷髅 白痴 寒").split()
IMES = ("English", "全拼", "微软", "五笔", "郑码", "智能", "紫光", "中文")


def path_of(folder, name):
    return os.path.join(OUT.encode(), folder.encode(), name.encode("gbk"))


def face(n):
    """Emoticon n: a face in a square, 1 to 4 frames (n mod 4 + 1), its mouth moving."""
    frames = n % 4 + 1
    hue = ((n * 53) % 200 + 40, (n * 97) % 200 + 40, (n * 29) % 200 + 40)

    def pixel(x, y):
        f, cx = divmod(x, 24)
        dx, dy = cx - 12, y - 12
        if dx * dx + dy * dy > 121:
            return (0, 0, 0, 0)
        if (dx in (-4, 4)) and dy == -3:
            return (0, 0, 0, 255)
        if dy == 4 + f and -5 <= dx <= 5:
            return (120, 0, 0, 255)
        return hue + (255,)

    return 24 * frames, 24, pixel


def frame(w, h, colour):
    def pixel(x, y):
        return colour if x in (0, w - 1) or y in (0, h - 1) else (40, 40, 60)
    return pixel


def main():
    for folder in ("Face", "Ime", "Color"):
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    for n, name in enumerate(FACES):
        w, h, pixel = face(n)
        tga32(path_of("Face", name + ".tga"), w, h, pixel)
    bmp(path_of("Face", "SelBox.bmp"), 136, 63, frame(136, 63, (255, 255, 255)))
    bmp(path_of("Color", "SelBox.bmp"), 20, 20, frame(20, 20, (255, 255, 255)))
    bmp(path_of("Ime", "SelBox.bmp"), 200, 26, frame(200, 26, (0, 160, 255)))
    for k, name in enumerate(IMES):
        tint = ((k * 70) % 256, 200, (255 - k * 30) % 256)
        bmp(path_of("Ime", name + ".bmp"), 15, 15, lambda x, y, t=tint: t)


if __name__ == "__main__":
    main()
