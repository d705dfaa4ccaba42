#!/usr/bin/env python3
"""Draws the program's three icons and writes them as .ico files (16, 32 and 48 pixels, 32-bit).

    python3 tools/make_icons.py data/Images

Partivo.ico: sky, a hill of soil, water with a fish-shaped mark and a chemical drop above.
Point.ico:   the step arrow, pointing right.
Check.ico:   the check mark of an accepted step.
W95Info.ico: a blue disc with a white letter i, for the database dialogs' notices.
W95Quest.ico: a white speech balloon with a blue question mark, for their questions.
Every shape is drawn at 4 x 4 samples per pixel for smooth edges.
"""
import math
import os
import struct
import sys

SIZES = (16, 32, 48)
SAMPLES = 4


def inside_polygon(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def near_segment(x, y, a, b, width):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2


def near_arc(x, y, centre, radius, width, start, end):
    # A stroke along the circle from angle start to end (degrees, 0 to the right, counting
    # clockwise on screen since y runs down).
    dx, dy = x - centre[0], y - centre[1]
    if abs(math.hypot(dx, dy) - radius) > width / 2:
        return False
    angle = math.degrees(math.atan2(dy, dx)) % 360
    return (angle - start) % 360 <= (end - start) % 360


# Each picture maps a point of the unit square (0..1, y down) to an RGBA colour or None.
def program_icon(x, y):
    # the chemical: a drop above the hill
    cx, cy = 0.70, 0.30
    if (x - cx) ** 2 + (y - cy) ** 2 <= 0.09 ** 2 or inside_polygon(x, y, [(0.62, 0.27), (0.78, 0.27), (0.70, 0.10)]):
        return (230, 120, 20, 255)
    if (x - 0.5) ** 2 + (y - 0.5) ** 2 > 0.48 ** 2:
        return None
    water_top = 0.66 + 0.03 * math.sin(x * 18)
    if y > water_top:
        if (x - 0.42) ** 2 / 0.012 + (y - 0.80) ** 2 / 0.002 <= 1 or inside_polygon(
                x, y, [(0.52, 0.80), (0.60, 0.75), (0.60, 0.85)]):
            return (240, 240, 240, 255)
        return (30, 90, 190, 255)
    hill = 0.52 + 0.9 * (x - 0.30) ** 2
    if y > hill:
        return (120, 85, 40, 255) if y > hill + 0.06 else (70, 150, 60, 255)
    return (150, 205, 245, 255)


def arrow_icon(x, y):
    pts = [(0.08, 0.38), (0.52, 0.38), (0.52, 0.16), (0.94, 0.50), (0.52, 0.84), (0.52, 0.62), (0.08, 0.62)]
    if inside_polygon(x, y, pts):
        return (200, 30, 30, 255)
    return None


def check_icon(x, y):
    if near_segment(x, y, (0.14, 0.52), (0.40, 0.80), 0.17) or near_segment(x, y, (0.40, 0.80), (0.88, 0.18), 0.17):
        return (20, 150, 40, 255)
    return None


def info_icon(x, y):
    d = (x - 0.5) ** 2 + (y - 0.5) ** 2
    if d > 0.46 ** 2:
        return None
    if d > 0.42 ** 2:
        return (20, 50, 130, 255)
    if (x - 0.5) ** 2 + (y - 0.27) ** 2 <= 0.075 ** 2 or (0.43 <= x <= 0.57 and 0.40 <= y <= 0.78):
        return (255, 255, 255, 255)
    return (40, 90, 200, 255)


def question_icon(x, y):
    ink = (30, 70, 190, 255)
    if near_arc(x, y, (0.5, 0.30), 0.13, 0.09, 180, 90) or near_segment(x, y, (0.5, 0.43), (0.5, 0.52), 0.09):
        return ink
    if (x - 0.5) ** 2 + (y - 0.64) ** 2 <= 0.055 ** 2:
        return ink
    balloon = (x - 0.5) ** 2 / 0.44 ** 2 + (y - 0.42) ** 2 / 0.38 ** 2
    tail = inside_polygon(x, y, [(0.26, 0.66), (0.44, 0.76), (0.14, 0.96)])
    if balloon <= 1 or tail:
        edge = balloon > 0.86 and not (tail and balloon > 1)
        if edge or (tail and balloon > 1 and not inside_polygon(x, y, [(0.29, 0.70), (0.40, 0.76), (0.20, 0.89)])):
            return (0, 0, 0, 255)
        return (255, 255, 255, 255)
    return None


def render(picture, size):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = picture((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        a = c[3] / 255.0
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [int(round(acc[i] / acc[3])) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row.append((rgb[0], rgb[1], rgb[2], int(round(alpha * 255))))
        rows.append(row)
    return rows


def bmp_entry(rows, size):
    # BITMAPINFOHEADER with twice the height (colour bitmap plus AND mask), rows bottom-up.
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, picture):
    images = [bmp_entry(render(picture, s), s) for s in SIZES]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for s, data in zip(SIZES, images):
        out += struct.pack('<BBBBHHII', s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'data/Images'
    os.makedirs(folder, exist_ok=True)
    write_ico(os.path.join(folder, 'Partivo.ico'), program_icon)
    write_ico(os.path.join(folder, 'Point.ico'), arrow_icon)
    write_ico(os.path.join(folder, 'Check.ico'), check_icon)
    write_ico(os.path.join(folder, 'W95Info.ico'), info_icon)
    write_ico(os.path.join(folder, 'W95Quest.ico'), question_icon)


if __name__ == '__main__':
    main()
