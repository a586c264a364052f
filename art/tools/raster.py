"""Small anti-aliased rasteriser and PNG writer (Python 3 standard library only).

Shapes are signed distance functions in pixel units (negative inside); a
shape's coverage of a pixel is clamp(0.5 - d, 0, 1) at the pixel centre,
which gives one pixel of smooth edge. Colours are straight RGBA floats 0..1;
painting composites "over". Output is byte-for-byte reproducible: no time
stamps, fixed zlib level, filter 0 on every row.
"""
import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hexrgb(text, alpha=1.0):
    text = text.lstrip('#')
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


# ---- signed distances --------------------------------------------------------

def sd_round_rect(px, py, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hx, hy = (x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / l2)
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def sd_polyline(px, py, pts, r):
    return min(sd_segment(px, py, a[0], a[1], b[0], b[1], r) for a, b in zip(pts, pts[1:]))


def sd_polygon(px, py, pts):
    d = float('inf')
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        d = min(d, sd_segment(px, py, ax, ay, bx, by, 0.0))
        if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
            inside = not inside
    return -d if inside else d


# ---- canvas --------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, rgba, cover):
        a = rgba[3] * cover
        if a <= 0.0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1.0 - a)
        if out_a <= 0.0:
            return
        for i in range(3):
            p[i] = (rgba[i] * a + p[i] * p[3] * (1.0 - a)) / out_a
        p[3] = out_a

    def paint(self, box, sdf, color, soft=1.0):
        """Paints colour where sdf(px, py) < 0 inside box (x0, y0, x1, y1).

        color is an RGBA tuple or a function (px, py) -> RGBA; soft is the
        width of the edge ramp in pixels (larger for shadows and glows)."""
        x0, y0, x1, y1 = (max(0, int(box[0])), max(0, int(box[1])),
                          min(self.w, int(math.ceil(box[2]))), min(self.h, int(math.ceil(box[3]))))
        for y in range(y0, y1):
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                d = sdf(cx, cy)
                cover = clamp(0.5 - d / soft)
                if cover > 0.0:
                    self.blend(x, y, color(cx, cy) if callable(color) else color, cover)

    def blit(self, src, dx, dy):
        for y in range(src.h):
            for x in range(src.w):
                self.px[(dy + y) * self.w + dx + x] = list(src.px[y * src.w + x])

    def to_png(self):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                rows.extend(int(round(clamp(c) * 255)) for c in p)
        def chunk(tag, data):
            return (struct.pack('>I', len(data)) + tag + data +
                    struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
        ihdr = struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) +
                chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))
