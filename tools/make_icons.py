#!/usr/bin/env python3
"""Draws Caromix's program icon: three carom balls (red, white, yellow) on a
green table, at the sizes that the program and the desktop use, as PNG files
in res/icons/. The files are committed; run this again only to change the
picture:  tools/make_icons.py
res/icons/caromix.svg is the same picture, written by hand: change both.
"""
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
SUBSAMPLES = 5  # per axis, for smooth edges
# Drawn one sample a pixel in a few flat tones: at this size smooth edges are
# only a blur.
HARD_EDGED = (16,)
# The hard-edged balls' tones: shadow, body and lit side, each as the factor
# of the ball's colour for the light (diffuse) below its bound; and a white
# highlight where the specular light reaches HIGHLIGHT.
TONES = ((0.35, 0.55), (0.75, 0.85), (math.inf, 1.0))
HIGHLIGHT = 0.5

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


def shade(colour, dx, dy, r, flat):
    """A lit sphere: darker towards the lower right, a highlight upper left;
    if flat, in the few tones of TONES."""
    nx, ny = dx / r, dy / r
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    light = (-0.45, -0.55, 0.70)
    diffuse = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
    spec = diffuse ** 24
    if flat:
        if spec >= HIGHLIGHT:
            return (255.0, 255.0, 255.0)
        factor = next(f for below, f in TONES if diffuse < below)
        return tuple(c * factor for c in colour)
    base = [c * (0.35 + 0.65 * diffuse) for c in colour]
    return tuple(b + (255 - b) * spec for b in base)


def sample(x, y, n, flat):
    """Colour and alpha of one sample point, in pixel units."""
    if table_alpha(x, y, n) == 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    border = max(1.0, round(n / 12) if flat else n / 12)
    inner = table_alpha((x - border) * n / (n - 2 * border), (y - border) * n / (n - 2 * border), n)
    colour = FELT if inner else CUSHION
    for (bx, by, br), ball in BALLS:
        cx, cy, r = bx * n, by * n, br * n
        if flat:
            # On a pixel corner, so that each ball is as round as whole pixels make it.
            cx, cy = round(cx), round(cy)
        dx, dy = x - cx, y - cy
        if dx * dx + dy * dy <= r * r:
            colour = shade(ball, dx, dy, r, flat)
    return (*colour, 255.0)


def render(n):
    flat = n in HARD_EDGED
    subsamples = 1 if flat else SUBSAMPLES
    rows = []
    for py in range(n):
        row = bytearray()
        for px in range(n):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(subsamples):
                for sx in range(subsamples):
                    r, g, b, a = sample(px + (sx + 0.5) / subsamples, py + (sy + 0.5) / subsamples, n, flat)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / subsamples ** 2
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
