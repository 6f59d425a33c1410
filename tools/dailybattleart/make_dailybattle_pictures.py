#!/usr/bin/env python3
"""Draws the placeholder pictures of the twelve daily battles into content/res/dailybattle/:
dailybattle_<id>.png for the Chinese editions and dailybattle_<id>_en.png for the others, each
100 x 100, its own colour (warm for kind 1, cool for kind 2), the id as pips and a band that
tells the two editions apart."""
import os
import struct
import sys
import zlib

SIZE = 100


def png(pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def picture(battle, english):
    kind = 1 if battle <= 6 else 2
    step = (battle - 1) % 6
    base = (200 - 20 * step, 90 + 15 * step, 40) if kind == 1 else (40, 100 + 15 * step, 210 - 20 * step)
    band = (240, 240, 240) if english else (30, 30, 30)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            colour = base
            if x < 4 or y < 4 or x >= SIZE - 4 or y >= SIZE - 4:
                colour = (255, 215, 0)
            elif 80 <= y < 90:
                colour = band
            else:
                pip = (x - 10) // 14, (y - 12) // 14
                if 0 <= pip[0] < 6 and 0 <= pip[1] < 2 and (x - 10) % 14 < 10 and (y - 12) % 14 < 10:
                    if pip[1] * 6 + pip[0] < battle:
                        colour = (255, 255, 255)
            row.extend(colour)
        rows.append(row)
    return png(rows)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for battle in range(1, 13):
        for english in (False, True):
            name = f"dailybattle_{battle}{'_en' if english else ''}.png"
            with open(os.path.join(folder, name), "wb") as out:
                out.write(picture(battle, english))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/res/dailybattle")
