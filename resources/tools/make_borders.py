#!/usr/bin/env python3
"""Draws the border pattern bitmaps of resources/borders/.

23 single-colour patterns (red on black; the program recolours them to the
border colour) and 47 multi-colour patterns, every one 32 pixels wide, with
the heights and colour depths the border block expects. Each pattern is a
motif repeated along the border: dashes, dots, chains, waves, gradients,
shapes and short words.

Run from the repository root:  python3 resources/tools/make_borders.py
Only the standard library is used; the output is deterministic.
"""
import os
import struct
import sys

WIDTH = 32

# The standard 16-colour palette, in the order the 4-bit files use.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

K = (0, 0, 0)
R, G, Y = (255, 0, 0), (0, 255, 0), (255, 255, 0)
B, M, C, W = (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)
DR, DG, DY = (128, 0, 0), (0, 128, 0), (128, 128, 0)
DB, DM, DC = (0, 0, 128), (128, 0, 128), (0, 128, 128)
GR, SI = (128, 128, 128), (192, 192, 192)

# --- motifs -----------------------------------------------------------------
# Art rows: '.' dark, '#' first colour of the repetition, 'o' second colour.

def tile(art, colours_a, colours_b=None, period=None):
    period = period or len(art[0])
    colours_b = colours_b or colours_a
    rows = []
    for line in art:
        assert len(line) == period, (line, period)
        row = []
        for x in range(WIDTH):
            rep = x // period
            ch = line[x % period]
            if ch == '.':
                row.append(K)
            elif ch == '#':
                row.append(colours_a[rep % len(colours_a)])
            elif ch == 'o':
                row.append(colours_b[rep % len(colours_b)])
            else:
                raise ValueError(ch)
        rows.append(row)
    return rows


FONT = {  # 5 x 7 letters
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'D': ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    'E': ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    'H': ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    'O': [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'P': ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'W': ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    '*': ["..#..", "..#..", "#####", ".###.", ".#.#.", "#...#", "....."],
    '<': ["..#..", ".##..", "###..", "####.", "###..", ".##..", "..#.."],
}


def word(text, colours, start=1):
    """A short word in 7-pixel letters, each letter in the next colour."""
    rows = [[K] * WIDTH for _ in range(7)]
    x = start
    for i, ch in enumerate(text):
        glyph = FONT[ch]
        colour = colours[i % len(colours)]
        for y in range(7):
            for dx in range(5):
                if glyph[y][dx] == '#' and x + dx < WIDTH:
                    rows[y][x + dx] = colour
        x += 6 if ch != ' ' else 3
    assert x - 1 <= WIDTH, text
    return rows


def ramp(stops, n):
    """n colours running evenly through the stops."""
    out = []
    for i in range(n):
        t = i * (len(stops) - 1) / max(1, n - 1)
        k = min(int(t), len(stops) - 2)
        f = t - k
        a, b = stops[k], stops[k + 1]
        out.append(tuple(int(round(a[c] + (b[c] - a[c]) * f)) for c in range(3)))
    return out


def horizontal_gradient(height, stops, art_row=None):
    colours = ramp(stops, WIDTH)
    rows = []
    for y in range(height):
        rows.append([colours[x] if (art_row is None or art_row[x % len(art_row)] == '#') else K
                     for x in range(WIDTH)])
    return rows


def vertical_gradient(height, stops, art_row):
    colours = ramp(stops, height)
    return [[colours[y] if art_row[x % len(art_row)] == '#' else K for x in range(WIDTH)]
            for y in range(height)]


def blocks(height, colours, size):
    """Blocks of `size` columns, each in the next colour (a stepped gradient)."""
    return [[colours[(x // size) % len(colours)] for x in range(WIDTH)] for _ in range(height)]


def place(art, colour, x0):
    """One copy of a motif at column x0, the rest dark."""
    rows = [[K] * WIDTH for _ in art]
    for y, line in enumerate(art):
        for dx, ch in enumerate(line):
            if ch != '.' and x0 + dx < WIDTH:
                rows[y][x0 + dx] = colour
    return rows


def overlay(base, top):
    return [[t if t != K else b for b, t in zip(rb, rt)] for rb, rt in zip(base, top)]


def mono(rows):
    """Single-colour patterns: every lit pixel red."""
    return [[R if px != K else K for px in row] for row in rows]


# --- the tables ---------------------------------------------------------------
# (height, bits per pixel, rows)

DIAMOND7 = ["...#....", "..###...", ".#####..", "#######.", ".#####..", "..###...", "...#...."]
HEART7 = [".##.##..", "#######.", "#######.", ".#####..", "..###...", "...#....", "........"]
STAR7 = ["...#....", "...#....", "#######.", ".#####..", "..###...", ".##.##..", "#.....#."]
RING7 = ["..###...", ".#...#..", "#.....#.", "#.....#.", "#.....#.", ".#...#..", "..###..."]
CHAIN7 = [".########.......", "#........#......", "#oo....oo#oooooo", "#.o....o.#......",
          "#oo....oo#oooooo", "#........#......", ".########......."]
SAW7 = ["########", "#......#", ".#....#.", "..#..#..", "...##...", "..#..#..", "########"]

SINGLE = [
    (1, 24, tile(["....####"], [R])),
    (1, 24, tile(["........########"], [R])),
    (2, 24, tile(["######..", "########"], [R])),
    (2, 24, tile(["#.", ".#"], [R])),
    (2, 24, tile(["####....", "....####"], [R])),
    (3, 24, tile(["####....", "........", "########"], [R])),
    (3, 24, tile(["...##...", "..####..", ".######."], [R])),
    (3, 24, tile([".#..", "###.", ".#.."], [R])),
    (3, 24, tile(["..##....", ".#..#...", "#....###"], [R])),
    (3, 24, tile(["#...", ".#.#", "..#."], [R])),
    (3, 24, tile(["########", "#...#...", "########"], [R])),
    (4, 24, tile([".######.", "#......#", "#......#", ".######."], [R])),
    (4, 24, tile([".##.....", "#..#....", "#..#....", ".##....."], [R])),
    (4, 24, tile(["#...", ".#..", ".#..", "#..."], [R])),
    (4, 24, tile(["########", "#...#...", "########", "..#...#."], [R])),
    (7, 24, tile(DIAMOND7, [R])),
    (7, 24, tile(HEART7, [R])),
    (7, 24, mono(word("SALE", [R], start=2))),
    (7, 24, mono(word("OPEN", [R], start=2))),
    (7, 24, mono(tile(CHAIN7, [R], [R]))),
    (7, 24, tile(SAW7, [R])),
    (7, 4, tile(RING7, [R])),
    (7, 4, mono(word("NEW*", [R], start=3))),
]

RGY = [R, G, Y]
WBCM = [W, B, C, M]

MULTI = [
    # 1-24: mostly red, green and yellow
    (1, 24, tile(["####...."], [R, G, Y, G])),
    (1, 24, horizontal_gradient(1, [R, Y, G, Y, R])),
    (2, 24, tile(["######..", "oooooooo"], [R, G, Y, G], [Y])),
    (2, 24, tile(["#.", ".o"], [R], [G])),
    (2, 24, tile(["####....", "....oooo"], [R, Y], [G, R])),
    (2, 24, overlay(blocks(1, [R, R, Y, Y, G, G, Y, Y], 4) + [[K] * WIDTH],
                    [[K] * WIDTH] + tile(["o.o."], [G], [G]))),
    (3, 24, tile(["...##...", "..####..", ".######."], [R, G, Y, R])),
    (3, 24, tile(["...#....", "..###...", "...#...."], [R, Y, G, Y])),
    (3, 24, tile(["..##....", ".#..#...", "#....ooo"], [G], [R])),
    (3, 24, tile(["#......#", ".#....#.", "..####.."], [R, Y, G, Y])),
    (3, 24, tile(["oooooooo", "#...#...", "oooooooo"], [G], [R])),
    (3, 24, tile(["##......", "####....", "##......"], [R, G, Y, G])),
    (4, 24, tile([".######.", "o......o", "o......o", ".######."], [R, G], [Y])),
    (4, 24, tile([".##.....", "#..#....", "#..#....", ".##....."], [R, G, Y, R])),
    (4, 24, tile(["#...", ".#..", ".#..", "#..."], [R, Y, G, Y, R, Y, G, Y])),
    (4, 24, tile(["oooooooo", "#...#...", "oooooooo", "..#...#."], [R], [Y])),
    (7, 24, tile(DIAMOND7, [R, G, Y, G])),
    (7, 24, tile(HEART7, [R, Y, R, G])),
    (7, 24, overlay(word("LED", [R, G, Y], start=1), place(DIAMOND7, Y, 23))),
    (7, 24, tile(STAR7, [Y, G, R, G])),
    (7, 24, vertical_gradient(7, [R, Y, G], "######..")),
    (7, 24, tile(CHAIN7, [R, R], [G, G])),
    (7, 4, tile(RING7, [R, G, Y, R])),
    (7, 4, word("HOT<", [R, Y, G, Y], start=2)),
    # 25-47: mostly white, blue, cyan and magenta
    (1, 4, tile(["##.."], WBCM)),
    (2, 4, tile(["######..", "oooooooo"], [W, C], [B])),
    (2, 4, tile(["#.", ".o"], [C], [M])),
    (2, 4, tile(["####....", "....oooo"], [B, C], [M, W])),
    (2, 4, blocks(2, [DB, B, DC, C, SI, W, C, B], 4)),
    (3, 4, tile(["...##...", "..####..", ".######."], WBCM)),
    (3, 4, tile([".#..", "###.", ".#.."], [B, C, M, W])),
    (3, 4, tile(["..##....", ".#..#...", "#....ooo"], [C], [M])),
    (3, 4, tile(["#...", ".#.#", "..#."], [W, B])),
    (3, 4, tile(["oooooooo", "#...#...", "oooooooo"], [M], [C])),
    (3, 4, tile(["##......", "####....", "##......"], [B, C, M, W])),
    (4, 4, tile([".######.", "o......o", "o......o", ".######."], [C, M], [W])),
    (4, 4, tile([".##.....", "#..#....", "#..#....", ".##....."], WBCM)),
    (4, 4, tile(["#...", ".#..", ".#..", "#..."], [B, C])),
    (4, 4, tile(["oooooooo", "#...#...", "oooooooo", "..#...#."], [B], [W])),
    (7, 4, tile(DIAMOND7, WBCM)),
    (7, 4, tile(HEART7, [M, C, W, B])),
    (7, 4, tile(STAR7, [W, C, M, B])),
    (7, 4, word("NEW", [W, C, M], start=7)),
    (7, 4, tile(RING7, [C, M, W, B])),
    (7, 4, tile(CHAIN7, [W, W], [B, B])),
    (7, 4, [[[DB, B, DC, C, SI, W, C][y] if "######.."[x % 8] == '#' else K for x in range(WIDTH)]
            for y in range(7)]),
    (7, 4, word("SALE", [W, C, M, B], start=2)),
]

# (height, depth) of every entry, as the border block expects them.
SINGLE_SHAPES = [(1, 24)] * 2 + [(2, 24)] * 3 + [(3, 24)] * 6 + [(4, 24)] * 4 + [(7, 24)] * 6 + [(7, 4)] * 2
MULTI_SHAPES = ([(1, 24)] * 2 + [(2, 24)] * 4 + [(3, 24)] * 6 + [(4, 24)] * 4 + [(7, 24)] * 6 + [(7, 4)] * 2 +
                [(1, 4)] + [(2, 4)] * 4 + [(3, 4)] * 6 + [(4, 4)] * 4 + [(7, 4)] * 8)


# --- BMP writing ---------------------------------------------------------------

def bmp_bytes(rows, depth):
    height = len(rows)
    assert all(len(r) == WIDTH for r in rows)
    if depth == 24:
        stride = (WIDTH * 3 + 3) // 4 * 4
        data = bytearray()
        for row in reversed(rows):
            line = bytearray()
            for (r, g, b) in row:
                line += bytes((b, g, r))
            data += line + bytes(stride - len(line))
        palette = b""
    else:
        stride = (WIDTH // 2 + 3) // 4 * 4
        data = bytearray()
        for row in reversed(rows):
            line = bytearray()
            for x in range(0, WIDTH, 2):
                hi = PALETTE.index(row[x])
                lo = PALETTE.index(row[x + 1])
                line.append((hi << 4) | lo)
            data += line + bytes(stride - len(line))
        palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, height, 1, depth, 0, len(data), 3780, 3780,
                       16 if depth == 4 else 0, 0)
    return header + info + palette + bytes(data)


def check(table, shapes, name, single):
    assert len(table) == len(shapes), (name, len(table), len(shapes))
    seen = {}
    for i, ((h, d, rows), shape) in enumerate(zip(table, shapes), 1):
        assert (h, d) == shape, (name, i, (h, d), shape)
        assert len(rows) == h, (name, i, len(rows), h)
        assert any(px != K for row in rows for px in row), (name, i, "empty")
        if single:
            assert all(px in (K, R) for row in rows for px in row), (name, i, "not red")
        if d == 4:
            assert all(px in PALETTE for row in rows for px in row), (name, i, "colour outside the palette")
        key = tuple(tuple(r) for r in rows)
        assert key not in seen, (name, i, "same as", seen.get(key))
        seen[key] = i


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = os.path.join(root, "borders") if len(sys.argv) < 2 else sys.argv[1]
    check(SINGLE, SINGLE_SHAPES, "SingleColor", True)
    check(MULTI, MULTI_SHAPES, "MuliColor", False)
    os.makedirs(out_dir, exist_ok=True)
    for name, table in (("SingleColor", SINGLE), ("MuliColor", MULTI)):
        for i, (h, d, rows) in enumerate(table, 1):
            with open(os.path.join(out_dir, "%s_%d.bmp" % (name, i)), "wb") as f:
                f.write(bmp_bytes(rows, d))
    print("wrote %d patterns to %s" % (len(SINGLE) + len(MULTI), out_dir))


if __name__ == "__main__":
    main()
