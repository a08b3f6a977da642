#!/usr/bin/env python3
"""Draws the Zorvat menu picture (a white-edged blue arrow pointing left on
red) and writes it as a 47x38 baseline JPEG of exactly 1,323 bytes.

The encoder is a small one of our own: float DCT, scaled Annex K quantizers,
the Annex K Huffman tables, 2x2 chroma subsampling. Spare room is filled with
a comment segment so the size is fixed; output is byte-for-byte reproducible.
"""
import argparse
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = "menu.jpg"
WIDTH, HEIGHT = 47, 38
TARGET_SIZE = 1323
COMMENT = b"Zorvat"

RED = (200, 30, 40)
WHITE = (255, 255, 255)
BLUE = (30, 80, 200)
ARROW = [(3, 19), (21, 2), (21, 12), (44, 12), (44, 26), (21, 26), (21, 36)]
RIM = 3.2  # width of the white edge around the blue core, in pixels

# --- drawing ------------------------------------------------------------------

def arrow_distance(x, y):
    """Signed distance to the arrow outline, negative inside."""
    best, inside = float("inf"), False
    for (x0, y0), (x1, y1) in zip(ARROW, ARROW[1:] + ARROW[:1]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x0 - t * dx, y - y0 - t * dy))
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * dx / dy:
            inside = not inside
    return -best if inside else best


def draw():
    """RGB rows, 4x4 samples per pixel for smooth edges."""
    rows = []
    for j in range(HEIGHT):
        row = []
        for i in range(WIDTH):
            acc = [0, 0, 0]
            for sy in range(4):
                for sx in range(4):
                    d = arrow_distance(i + (sx + 0.5) / 4, j + (sy + 0.5) / 4)
                    colour = RED if d > 0 else WHITE if d > -RIM else BLUE
                    for c in range(3):
                        acc[c] += colour[c]
            row.append(tuple(round(v / 16) for v in acc))
        rows.append(row)
    return rows


# --- colour planes -------------------------------------------------------------

def to_planes(rows):
    """Y, Cb, Cr planes padded to whole 16x16 blocks by repeating edge pixels."""
    w, h = -(-WIDTH // 16) * 16, -(-HEIGHT // 16) * 16
    planes = [[[0.0] * w for _ in range(h)] for _ in range(3)]
    for j in range(h):
        for i in range(w):
            r, g, b = rows[min(j, HEIGHT - 1)][min(i, WIDTH - 1)]
            planes[0][j][i] = 0.299 * r + 0.587 * g + 0.114 * b
            planes[1][j][i] = -0.168736 * r - 0.331264 * g + 0.5 * b + 128
            planes[2][j][i] = 0.5 * r - 0.418688 * g - 0.081312 * b + 128
    return planes


def halve(plane):
    """2x2 average for the chroma planes."""
    return [[(plane[2 * j][2 * i] + plane[2 * j][2 * i + 1] +
              plane[2 * j + 1][2 * i] + plane[2 * j + 1][2 * i + 1]) / 4
             for i in range(len(plane[0]) // 2)] for j in range(len(plane) // 2)]


# --- transform and quantization ---------------------------------------------

# natural index of each zigzag position: odd diagonals run down, even ones up
ZIGZAG = sorted(range(64), key=lambda k: (k // 8 + k % 8,
                                         (k // 8) if (k // 8 + k % 8) % 2 else (k % 8)))
COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * math.cos((2 * x + 1) * u * math.pi / 16) / 2
        for x in range(8)] for u in range(8)]

LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
          14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
          18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
            24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32


def scaled_table(base, quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [max(1, min(255, (q * scale + 50) // 100)) for q in base]


def dct_quantize(block, table):
    """Level-shifted 8x8 DCT, quantized, returned in zigzag order."""
    rows = [[sum(COS[u][x] * (block[y][x] - 128) for x in range(8)) for u in range(8)]
            for y in range(8)]
    coef = [sum(COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]
    return [round(coef[k] / table[k]) for k in ZIGZAG]


def block_at(plane, x, y):
    return [row[x:x + 8] for row in plane[y:y + 8]]


# --- Huffman coding (tables from Annex K.3) -------------------------------------

DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f0"
    "2433627282090a161718191a25262728292a3435363738393a43444546474849"
    "4a535455565758595a636465666768696a737475767778797a83848586878889"
    "8a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5"
    "c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8"
    "f9fa"))
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0"
    "156272d10a162434e125f11718191a262728292a35363738393a434445464748"
    "494a535455565758595a636465666768696a737475767778797a828384858687"
    "88898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3"
    "c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8"
    "f9fa"))


def codes(table):
    """Symbol -> (code, length) from the counts-per-length form."""
    counts, symbols = table
    out, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            out[symbols[k]] = (code, length)
            code, k = code + 1, k + 1
        code <<= 1
    return out


class BitWriter:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, value, length):
        self.acc, self.n = (self.acc << length) | (value & ((1 << length) - 1)), self.n + length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # stuffing, so data never looks like a marker

    def flush(self):
        if self.n:
            self.put(0x7F, 8 - self.n)  # pad with one bits
        return bytes(self.out)


def magnitude(v):
    """JPEG size category and the extra bits for a coefficient."""
    size = abs(v).bit_length()
    return size, (v if v >= 0 else v + (1 << size) - 1)


def encode_block(bits, zz, prev_dc, dc_codes, ac_codes):
    size, extra = magnitude(zz[0] - prev_dc)
    bits.put(*dc_codes[size])
    bits.put(extra, size)
    run = 0
    for v in zz[1:]:
        if v == 0:
            run += 1
            continue
        while run > 15:
            bits.put(*ac_codes[0xF0])
            run -= 16
        size, extra = magnitude(v)
        bits.put(*ac_codes[(run << 4) | size])
        bits.put(extra, size)
        run = 0
    if run:
        bits.put(*ac_codes[0x00])
    return zz[0]


def scan(planes, qy, qc):
    y, cb, cr = planes[0], halve(planes[1]), halve(planes[2])
    dc_y, dc_c = codes(DC_LUMA), codes(DC_CHROMA)
    ac_y, ac_c = codes(AC_LUMA), codes(AC_CHROMA)
    bits, prev = BitWriter(), [0, 0, 0]
    for my in range(0, len(y), 16):
        for mx in range(0, len(y[0]), 16):
            for dy, dx in ((0, 0), (0, 8), (8, 0), (8, 8)):
                prev[0] = encode_block(bits, dct_quantize(block_at(y, mx + dx, my + dy), qy),
                                       prev[0], dc_y, ac_y)
            for c, plane in ((1, cb), (2, cr)):
                prev[c] = encode_block(bits, dct_quantize(block_at(plane, mx // 2, my // 2), qc),
                                       prev[c], dc_c, ac_c)
    return bits.flush()


# --- file layout ----------------------------------------------------------------

def segment(marker, payload):
    return struct.pack(">HH", marker, len(payload) + 2) + payload


def encode(planes, quality):
    """The JPEG split where the comment goes: (SOI + APP0, the rest)."""
    qy, qc = scaled_table(LUMA_Q, quality), scaled_table(CHROMA_Q, quality)
    head = b"\xFF\xD8" + segment(0xFFE0, b"JFIF\0\x01\x01\x00" + struct.pack(">HHBB", 1, 1, 0, 0))
    dqt = segment(0xFFDB, bytes([0]) + bytes(qy[k] for k in ZIGZAG)
                  + bytes([1]) + bytes(qc[k] for k in ZIGZAG))
    sof = segment(0xFFC0, struct.pack(">BHHB", 8, HEIGHT, WIDTH, 3)
                  + bytes([1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1]))
    dht = segment(0xFFC4, b"".join(bytes([tc]) + bytes(t[0]) + bytes(t[1]) for tc, t in
                                   ((0x00, DC_LUMA), (0x10, AC_LUMA),
                                    (0x01, DC_CHROMA), (0x11, AC_CHROMA))))
    sos = segment(0xFFDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    return head, dqt + sof + dht + sos + scan(planes, qy, qc) + b"\xFF\xD9"


def build():
    """Best quality that leaves room for a comment, padded to the exact size."""
    planes = to_planes(draw())
    for quality in range(95, 0, -1):
        head, rest = encode(planes, quality)
        room = TARGET_SIZE - len(head) - len(rest) - 4
        if room >= len(COMMENT):
            text = COMMENT + b" " * (room - len(COMMENT))
            return head + segment(0xFFFE, text) + rest, quality
    raise SystemExit("picture does not fit")


def check(data):
    assert data[:2] == b"\xFF\xD8" and data[-2:] == b"\xFF\xD9"
    assert len(data) == TARGET_SIZE, len(data)
    at, seen = 2, []
    while True:
        marker, length = struct.unpack_from(">HH", data, at)
        seen.append(marker)
        if marker == 0xFFC0:
            precision, h, w, n = struct.unpack_from(">BHHB", data, at + 4)
            assert (precision, w, h, n) == (8, WIDTH, HEIGHT, 3)
        if marker == 0xFFDA:
            break
        at += 2 + length
    assert seen[:2] == [0xFFE0, 0xFFFE] and 0xFFC0 in seen, seen


def output_dir():
    """The folder to write into: assets/ itself unless one is given."""
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out_dir", nargs="?", default=HERE,
                        help="where to write (default: next to this script)")
    return parser.parse_args().out_dir


def main():
    out = os.path.join(output_dir(), NAME)
    data, quality = build()
    check(data)
    with open(out, "wb") as f:
        f.write(data)
    with open(out, "rb") as f:
        check(f.read())
    print(f"{out}: {len(data)} bytes, quality {quality}")


if __name__ == "__main__":
    main()
