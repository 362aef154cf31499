#!/usr/bin/env python3
"""Draws the page's PNG icons (web/icon-192.png, web/icon-512.png) like web/icon.svg, with no image library."""
import math
import struct
import zlib
from pathlib import Path

BACK, ROAD, CAR, WHEEL = (0x1d, 0x2b, 0x3a), (0xf2, 0xb1, 0x34), (0xe8, 0x55, 0x3e), (0xf2, 0xef, 0xe6)


def road_y(x):  # the road's centre line, in the 512 design grid
    return 340 - 60 * math.sin((x - 40) / 440 * 2.4 * math.pi) + (x - 40) * -0.15


def colour(x, y):
    r = 96
    cx, cy = min(max(x, r), 512 - r), min(max(y, r), 512 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return None
    for wx, wy in ((220, 310), (300, 306)):
        if (x - wx) ** 2 + (y - wy) ** 2 <= 26 * 26:
            return WHEEL
    if 190 <= x <= 330 and 250 <= y <= 300:
        return CAR
    if 40 <= x <= 480 and abs(y - road_y(x)) <= 18:
        return ROAD
    return BACK


def png(size):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            c = colour((px + 0.5) * 512 / size, (py + 0.5) * 512 / size)
            row += bytes(c + (255,)) if c else b"\0\0\0\0"
        rows.append(bytes(row))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


here = Path(__file__).parent
for size in (192, 512):
    (here / f"icon-{size}.png").write_bytes(png(size))
