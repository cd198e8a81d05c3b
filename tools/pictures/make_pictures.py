#!/usr/bin/env python3
"""Draws the bundle's button sheets, icons and pop sound.

Writes into resources/Images/:
  RoundButton.png   24 x 23 cells: normal, disabled, pressed, mask
  ButtonCalcs.png   37 x 22 cells: normal, disabled, pressed, mask
  ButtonLeft.png    21 x 22 cells: normal, disabled, pressed, mask
  ButtonRight.png   21 x 22 cells: normal, disabled, pressed, mask
  ButtonClear.png   22 x 22 cells: normal, disabled, pressed, mask
  LockIcon.png      10 x 13 cells: locked, unlocked (each cell is its own mask)
  IconGroupMenu.png 16 x 16, used whole
  CorvexIcon.png    64 x 64 image, then its 64 x 64 mask
and resources/Sounds/Pop.wav, a short click.

All cells lie in one row at y 0. A mask cell is black where the picture shows and white where
it is transparent; the cells carry the same shape in their alpha channel as well.

Python's standard library only (zlib, struct, wave). Shapes are drawn with 4 x 4 supersampling.
Run from the repository's root, by hand:
  python3 tools/pictures/make_pictures.py
"""
import math
import os
import struct
import sys
import wave
import zlib

SUB = 4


class Image:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied RGBA 0..1

    def draw(self, inside, colour, x0=0, y0=0, x1=None, y1=None):
        """Composites colour (an (r, g, b, a) or a function of (x, y) giving one) over the
        pixels where inside(x, y) holds, weighted by the covered share of each pixel."""
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                if not hits:
                    continue
                cov = hits / (SUB * SUB)
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                a = c[3] / 255.0 * cov
                p = self.px[y * self.w + x]
                for i in range(3):
                    p[i] = c[i] / 255.0 * a + p[i] * (1 - a)
                p[3] = a + p[3] * (1 - a)

    def paste(self, other, ox):
        for y in range(other.h):
            for x in range(other.w):
                self.px[y * self.w + ox + x] = list(other.px[y * other.w + x])

    def png(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                raw += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


# Shapes: predicates of a point

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rounded_rect(left, top, right, bottom, radius):
    def inside(x, y):
        if x < left or x > right or y < top or y > bottom:
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def ring(cx, cy, r_outer, r_inner, upper_only=False):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return r_inner * r_inner <= d <= r_outer * r_outer and (not upper_only or y <= cy)
    return inside


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def vertical(top_colour, bottom_colour, top, bottom):
    def colour(x, y):
        t = max(0.0, min(1.0, (y - top) / max(1e-9, bottom - top)))
        return tuple(top_colour[i] + (bottom_colour[i] - top_colour[i]) * t for i in range(4))
    return colour


# The three looks of a picture button

LOOKS = {
    # frame, face top, face bottom, glyph
    "normal": ((112, 118, 128, 255), (255, 255, 255, 255), (214, 219, 226, 255), (48, 52, 60, 255)),
    "disabled": ((178, 182, 188, 255), (250, 250, 251, 255), (232, 234, 237, 255), (165, 169, 176, 255)),
    "pressed": ((70, 96, 140, 255), (160, 190, 230, 255), (118, 156, 212, 255), (18, 30, 56, 255)),
}
ORDER = ("normal", "disabled", "pressed")


def face(img, shape, inner, look, top, bottom):
    frame, face_top, face_bottom, _ = LOOKS[look]
    img.draw(shape, frame)
    img.draw(inner, vertical(face_top, face_bottom, top, bottom))


def mask_cell(w, h, shape):
    m = Image(w, h)
    m.draw(lambda x, y: True, (255, 255, 255, 255))
    m.draw(shape, (0, 0, 0, 255))
    return m


def sheet(w, h, draw_cell, shape):
    out = Image(4 * w, h)
    for i, look in enumerate(ORDER):
        cell = Image(w, h)
        draw_cell(cell, look)
        out.paste(cell, i * w)
    out.paste(mask_cell(w, h, shape), 3 * w)
    return out


def round_button():
    w, h = 24, 23
    shape = circle(12, 11.5, 11)
    inner = circle(12, 11.5, 10)

    def cell(img, look):
        face(img, shape, inner, look, 1, 22)
        # a soft gleam on the upper half
        gleam = (255, 255, 255, 110 if look != "pressed" else 60)
        img.draw(lambda x, y: ((x - 12) / 7.5) ** 2 + ((y - 7) / 4.5) ** 2 <= 1, gleam)

    return sheet(w, h, cell, shape)


def square_button(w, h, glyph):
    shape = rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, 5)
    inner = rounded_rect(1.5, 1.5, w - 1.5, h - 1.5, 4)

    def cell(img, look):
        face(img, shape, inner, look, 1, h - 1)
        glyph(img, LOOKS[look][3])

    return sheet(w, h, cell, shape)


def arrow_left(img, colour):
    img.draw(polygon([(6, 11), (14, 5.5), (14, 16.5)]), colour)


def arrow_right(img, colour):
    img.draw(polygon([(15, 11), (7, 5.5), (7, 16.5)]), colour)


def clear_cross(img, colour):
    img.draw(either(segment(7, 7, 15, 15, 2.4), segment(15, 7, 7, 15, 2.4)), colour)


def calcs_glyph(img, colour):
    # a small calculator: display and a grid of keys, then the menu's down arrow at the right
    img.draw(minus(rounded_rect(6, 4, 20, 18, 1.5), rounded_rect(7.2, 5.2, 18.8, 16.8, 0.8)), colour)
    img.draw(rounded_rect(8.5, 6.5, 17.5, 9, 0.5), colour)
    for row in range(3):
        for col in range(3):
            x, y = 8.5 + col * 3.2, 10.5 + row * 2.2
            img.draw(rounded_rect(x, y, x + 2.2, y + 1.4, 0.3), colour)
    img.draw(polygon([(25, 9), (32, 9), (28.5, 13.5)]), colour)


def lock_icon():
    w, h = 10, 13
    out = Image(2 * w, h)
    colour = (40, 44, 52, 255)
    body = rounded_rect(0.5, 5.5, 9.5, 12.5, 1.2)
    keyhole = either(circle(5, 8.3, 1.1), rounded_rect(4.5, 8.3, 5.5, 10.8, 0.2))
    # locked: the shackle closes on the body
    locked = Image(w, h)
    locked.draw(either(minus(body, keyhole), ring(5, 5, 3.6, 2.2, upper_only=True),
                       rounded_rect(1.4, 4.5, 2.8, 6, 0.2), rounded_rect(7.2, 4.5, 8.6, 6, 0.2)), colour)
    # unlocked: the shackle lifted and swung open to the right
    unlocked = Image(w, h)
    unlocked.draw(either(minus(body, keyhole), ring(6.6, 3.6, 3.1, 1.8, upper_only=True),
                         rounded_rect(8.3, 3.6, 9.7, 5.8, 0.2)), colour)
    out.paste(locked, 0)
    out.paste(unlocked, w)
    return out


def group_menu_icon():
    img = Image(16, 16)
    img.draw(circle(8, 8, 6.5), (34, 92, 178, 255))
    img.draw(circle(8, 8, 5.5), vertical((110, 170, 240, 255), (40, 100, 190, 255), 2.5, 13.5))
    img.draw(lambda x, y: ((x - 8) / 3.8) ** 2 + ((y - 5.5) / 2.2) ** 2 <= 1, (255, 255, 255, 120))
    return img


def program_icon():
    size = 64
    shape = rounded_rect(4, 2, 60, 62, 10)
    img = Image(size, size)
    img.draw(shape, vertical((36, 70, 122, 255), (14, 34, 72, 255), 2, 62))
    img.draw(rounded_rect(5.5, 3.5, 58.5, 60.5, 9), vertical((70, 120, 190, 255), (24, 52, 104, 255), 3, 61))
    # the display with a rising line of growth
    img.draw(rounded_rect(11, 9, 53, 26, 3), (190, 228, 170, 255))
    img.draw(either(segment(15, 22, 24, 18, 2.2), segment(24, 18, 31, 20, 2.2), segment(31, 20, 40, 14, 2.2),
                    segment(40, 14, 48, 12, 2.2)), (30, 92, 46, 255))
    # four rows of keys, the last column in orange
    for row in range(3):
        for col in range(4):
            x, y = 11 + col * 11, 31 + row * 9.5
            key = (245, 160, 50, 255) if col == 3 else (228, 234, 242, 255)
            img.draw(rounded_rect(x, y, x + 8.5, y + 7, 1.8), key)
    out = Image(2 * size, size)
    out.paste(img, 0)
    out.paste(mask_cell(size, size, shape), size)
    return out


def pop_sound(path):
    """About 40 ms: a sine whose pitch falls from 1.4 kHz to 500 Hz under a fast decay."""
    rate = 44100
    n = int(rate * 0.04)
    frames = bytearray()
    phase = 0.0
    for i in range(n):
        t = i / rate
        freq = 500 + 900 * math.exp(-t / 0.006)
        phase += 2 * math.pi * freq / rate
        attack = min(1.0, t / 0.0008)
        level = 0.55 * attack * math.exp(-t / 0.009)
        frames += struct.pack("<h", int(32767 * level * math.sin(phase)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    images = os.path.join("resources", "Images")
    sounds = os.path.join("resources", "Sounds")
    if not os.path.isdir("resources"):
        sys.exit("run from the repository's root: resources/ is missing")
    os.makedirs(images, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)
    round_button().png(os.path.join(images, "RoundButton.png"))
    square_button(37, 22, calcs_glyph).png(os.path.join(images, "ButtonCalcs.png"))
    square_button(21, 22, arrow_left).png(os.path.join(images, "ButtonLeft.png"))
    square_button(21, 22, arrow_right).png(os.path.join(images, "ButtonRight.png"))
    square_button(22, 22, clear_cross).png(os.path.join(images, "ButtonClear.png"))
    lock_icon().png(os.path.join(images, "LockIcon.png"))
    group_menu_icon().png(os.path.join(images, "IconGroupMenu.png"))
    program_icon().png(os.path.join(images, "CorvexIcon.png"))
    pop_sound(os.path.join(sounds, "Pop.wav"))


if __name__ == "__main__":
    main()
