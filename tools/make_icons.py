#!/usr/bin/env python3
"""Draws Caromix's program icon: three carom balls (red, white, yellow) on a
green table, at the sizes that the program and the desktop use, as PNG files
in res/icons/. The files are committed; run this again only to change the
picture:  tools/make_icons.py
"""
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48)
SUBSAMPLES = 5  # per axis, for smooth edges

CUSHION = (22, 78, 38)
FELT = (38, 140, 64)
# (centre x, centre y, radius) in units of the icon's width, and the colour.
BALLS = (
    ((0.34, 0.64, 0.21), (245, 245, 235)),  # white cue ball
    ((0.67, 0.67, 0.19), (250, 205, 40)),   # yellow cue ball
    ((0.55, 0.33, 0.21), (215, 30, 35)),    # red object ball
)


def table_alpha(x, y, n):
    """1 inside the table's rounded square, 0 outside."""
    margin, radius = 0.5, n * 0.18
    cx = min(max(x, margin + radius), n - margin - radius)
    cy = min(max(y, margin + radius), n - margin - radius)
    return 1.0 if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 else 0.0


def shade(colour, dx, dy, r):
    """A lit sphere: darker towards the lower right, a highlight upper left."""
    nx, ny = dx / r, dy / r
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    light = (-0.45, -0.55, 0.70)
    diffuse = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
    base = [c * (0.35 + 0.65 * diffuse) for c in colour]
    spec = max(0.0, diffuse) ** 24
    return tuple(b + (255 - b) * spec for b in base)


def sample(x, y, n):
    """Colour and alpha of one sample point, in pixel units."""
    if table_alpha(x, y, n) == 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    border = max(1.0, n / 12)
    inner = table_alpha((x - border) * n / (n - 2 * border), (y - border) * n / (n - 2 * border), n)
    colour = FELT if inner else CUSHION
    for (bx, by, br), ball in BALLS:
        cx, cy, r = bx * n, by * n, br * n
        dx, dy = x - cx, y - cy
        if dx * dx + dy * dy <= r * r:
            colour = shade(ball, dx, dy, r)
    return (*colour, 255.0)


def render(n):
    rows = []
    for py in range(n):
        row = bytearray()
        for px in range(n):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    r, g, b, a = sample(px + (sx + 0.5) / SUBSAMPLES, py + (sy + 0.5) / SUBSAMPLES, n)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / SUBSAMPLES ** 2
            rgb = [int(round(c / acc[3])) if acc[3] else 0 for c in acc[:3]]
            row += bytes(rgb + [int(round(alpha))])
        rows.append(bytes(row))
    return rows


def png(n, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "icons")
    os.makedirs(out, exist_ok=True)
    for n in SIZES:
        with open(os.path.join(out, f"caromix-{n}.png"), "wb") as f:
            f.write(png(n, render(n)))


if __name__ == "__main__":
    main()
