#!/usr/bin/env python3
"""Draws the Zorvat window icon (an open problem book with "</>") into zorvat.ico
and, for the desktop's icon theme, into zorvat-<size>.png.

Every size is rendered from the same vector shapes, then packed as plain
BMP images: 4 bpp (VGA colours), 8 bpp (fixed 256 colours) and 32 bpp with
alpha. Each PNG holds the same pixels as the 32 bpp image of its size.
Output is byte-for-byte reproducible.
"""
import argparse
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ICO_NAME = "zorvat.ico"
# The same drawings for desktop menus, which take PNG, not ICO: one per size.
PNG_NAME = "zorvat-{}.png"
LAYOUT = [(48, 4), (32, 4), (24, 4), (16, 4),
          (48, 8), (32, 8), (24, 8), (16, 8),
          (256, 32), (48, 32), (32, 32), (24, 32), (16, 32)]
EXPECTED_SIZE = 300318

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
       (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
       (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
       (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
# VGA first (so index 0 is black for masked pixels), a 6x6x6 cube, then greys.
PALETTE256 = (VGA + [(r * 51, g * 51, b * 51)
                     for r in range(6) for g in range(6) for b in range(6)]
              + [(8 + 10 * i,) * 3 for i in range(24)])

COVER = (28, 64, 150)
COVER_EDGE = (16, 36, 92)
PAGE = (252, 252, 248)
PAGE_EDGE = (120, 130, 150)
RULE = (110, 150, 210)
CODE = (10, 140, 50)
SPINE = (90, 100, 120)


# --- geometry: signed distances in icon units (0..1, y down) -----------------

def convex_sdf(points):
    """Distance to a convex polygon (clockwise on screen): max over edge planes."""
    edges = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        dx, dy = x1 - x0, y1 - y0
        n = (dx * dx + dy * dy) ** 0.5
        edges.append((dy / n, -dx / n, (dy * x0 - dx * y0) / n))
    return lambda x, y: max(a * x + b * y - c for a, b, c in edges)


def segment_sdf(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy

    def f(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
        ex, ey = x - x0 - t * dx, y - y0 - t * dy
        return (ex * ex + ey * ey) ** 0.5 - width / 2
    return f


def design(size):
    """The picture as (colour, sdf, bbox) layers, back to front."""
    px = 1.0 / size
    small = size <= 24
    slant = 0.0 if small else 0.08  # tiny sizes stay flat so rules land on pixel rows
    edge = lambda v: round(v * size) * px          # fill edges on pixel borders
    mid = lambda v: (int(v * size) + 0.5) * px     # 1 px strokes on pixel centres
    stroke = lambda w: max(w, px)                  # never thinner than one pixel
    shapes = []

    def poly(colour, points, grow=0.0):
        f = convex_sdf([(edge(x), edge(y)) for x, y in points])
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        shapes.append((colour, lambda x, y: f(x, y) + grow,
                       (min(xs) - px, min(ys) - px, max(xs) + px, max(ys) + px)))

    def line(colour, x0, y0, x1, y1, width):
        if width <= px:
            x0, y0, x1, y1 = mid(x0), mid(y0), mid(x1), mid(y1)
        shapes.append((colour, segment_sdf(x0, y0, x1, y1, width),
                       (min(x0, x1) - width, min(y0, y1) - width,
                        max(x0, x1) + width, max(y0, y1) + width)))

    top = 0.16 + slant  # page corners at the spine sit lower than the outer ones
    # cover, two halves overlapping under the spine to avoid a seam
    for outer, inner in ((0.03, 0.53), (0.97, 0.47)):
        pts = [(outer, top + 0.06 - slant), (inner, top + 0.06), (inner, 0.90), (outer, 0.90 - slant)]
        if outer > inner:
            pts = [pts[1], pts[0], pts[3], pts[2]]
        poly(COVER_EDGE, pts)
        poly(COVER, pts, stroke(0.02))

    for outer in (0.07, 0.93):
        pts = [(outer, top - slant), (0.5, top), (0.5, 0.84), (outer, 0.84 - slant)]
        if outer > 0.5:
            pts = [pts[1], pts[0], pts[3], pts[2]]
        poly(PAGE_EDGE, pts)
        poly(PAGE, pts, stroke(0.018))

    # ruled lines on the left page, fewer when there is little room
    rows = 3 if small else 5
    for k in range(rows):
        dy = 0.14 + k * 0.40 / (rows - 1)  # rules follow the slanted top edge
        line(RULE, 0.14, top - slant * 0.84 + dy, 0.43, top - slant * 0.16 + dy, stroke(0.035))

    # "</>" on the right page; tiny sizes get a pixel-fitted "<>" instead
    if small:
        first, last = int(0.5 * size) + 1, round(0.93 * size) - 2  # inner pixels
        arm = (last - first) // 3
        cy = int((top + 0.84) / 2 * size)
        for tip, end in ((first, first + arm), (last, last - arm)):
            for dy in (-arm, arm):
                line(CODE, (tip + 0.5) * px, (cy + 0.5) * px,
                     (end + 0.5) * px, (cy + dy + 0.5) * px, 1.3 * px)
    else:
        w = stroke(0.055)
        cx, cy = 0.72, 0.50
        for s in (-1, 1):
            line(CODE, cx + s * 0.08, cy - 0.09, cx + s * 0.19, cy, w)
            line(CODE, cx + s * 0.19, cy, cx + s * 0.08, cy + 0.09, w)
        line(CODE, cx + 0.035, cy - 0.12, cx - 0.035, cy + 0.12, w)

    line(SPINE, 0.5, top, 0.5, 0.84, stroke(0.02))
    return shapes


# --- rasterizing ------------------------------------------------------------

def render(size):
    """Returns rows of straight-alpha (r, g, b, a) tuples, top row first."""
    acc = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]  # premultiplied
    for colour, sdf, (bx0, by0, bx1, by1) in design(size):
        for j in range(max(0, int(by0 * size)), min(size, int(by1 * size) + 1)):
            for i in range(max(0, int(bx0 * size)), min(size, int(bx1 * size) + 1)):
                d = sdf((i + 0.5) / size, (j + 0.5) / size) * size
                cov = max(0.0, min(1.0, 0.5 - d))  # one-pixel soft edge
                if cov == 0.0:
                    continue
                p = acc[j * size + i]
                keep = 1.0 - cov
                for c in range(3):
                    p[c] = colour[c] / 255.0 * cov + p[c] * keep
                p[3] = cov + p[3] * keep
    rows = []
    for j in range(size):
        row = []
        for r, g, b, a in acc[j * size:(j + 1) * size]:
            if a < 1.0 / 255:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a * 255), round(g / a * 255),
                            round(b / a * 255), round(a * 255)))
        rows.append(row)
    return rows


def quantize(rows, palette):
    """Nearest palette index per pixel; None where the pixel is see-through."""
    cache = {}

    def nearest(rgb):
        if rgb not in cache:
            cache[rgb] = min(range(len(palette)), key=lambda k: sum(
                (u - v) ** 2 for u, v in zip(rgb, palette[k])))
        return cache[rgb]
    return [[nearest(p[:3]) if p[3] >= 128 else None for p in row] for row in rows]


# --- BMP / ICO packing ------------------------------------------------------

def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def mask_bytes(transparent_rows):
    """1-bpp AND mask, bottom-up, 1 = see-through."""
    out = b""
    for row in reversed(transparent_rows):
        bits = bytearray((len(row) + 7) // 8)
        for i, t in enumerate(row):
            if t:
                bits[i // 8] |= 0x80 >> (i % 8)
        out += pad4(bytes(bits))
    return out


def dib(size, bpp, rows):
    if bpp == 32:
        xor = b"".join(pad4(b"".join(bytes((b, g, r, a)) for r, g, b, a in row))
                       for row in reversed(rows))
        mask = mask_bytes([[p[3] == 0 for p in row] for row in rows])
        palette = b""
    else:
        colours = VGA if bpp == 4 else PALETTE256
        idx = quantize(rows, colours)
        xor = b""
        for row in reversed(idx):
            vals = [0 if k is None else k for k in row]
            if bpp == 4:
                vals = [(vals[i] << 4) | vals[i + 1] for i in range(0, size, 2)]
            xor += pad4(bytes(vals))
        mask = mask_bytes([[k is None for k in row] for row in idx])
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + palette + xor + mask


def build_ico(rendered):
    images = [dib(size, bpp, rendered[size]) for size, bpp in LAYOUT]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (size, bpp), img in zip(LAYOUT, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256,
                           16 if bpp == 4 else 0, 0, 1, bpp, len(img), offset)
        offset += len(img)
    return out + b"".join(images)


def check(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, len(LAYOUT))
    offset = 6 + 16 * count
    for n, (size, bpp) in enumerate(LAYOUT):
        w, h, ncol, _, planes, bits, length, at = struct.unpack_from("<BBBBHHII", data, 6 + 16 * n)
        assert (w or 256, h or 256, bits, planes) == (size, size, bpp, 1)
        assert ncol == (16 if bpp == 4 else 0) and at == offset
        hsize, bw, bh, _, bc, comp = struct.unpack_from("<IiiHHI", data, at)
        assert (hsize, bw, bh, bc, comp) == (40, size, 2 * size, bpp, 0)
        row = (size * bpp + 31) // 32 * 4
        mrow = (size + 31) // 32 * 4
        pal = {4: 64, 8: 1024, 32: 0}[bpp]
        assert length == 40 + pal + size * (row + mrow)
        offset += length
    assert offset == len(data) == EXPECTED_SIZE, len(data)


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def output_dir():
    """The folder to write into: assets/ itself unless one is given."""
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out_dir", nargs="?", default=HERE,
                        help="where to write (default: next to this script)")
    return parser.parse_args().out_dir


def main():
    out_dir = output_dir()
    out = os.path.join(out_dir, ICO_NAME)
    rendered = {size: render(size) for size in sorted({size for size, _ in LAYOUT})}
    for size, rows in rendered.items():
        with open(os.path.join(out_dir, PNG_NAME.format(size)), "wb") as f:
            f.write(png(rows))
    data = build_ico(rendered)
    check(data)
    with open(out, "wb") as f:
        f.write(data)
    with open(out, "rb") as f:
        check(f.read())
    print(f"{out}: {len(data)} bytes")


if __name__ == "__main__":
    main()
