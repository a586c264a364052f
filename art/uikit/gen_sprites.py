#!/usr/bin/env python3
"""Generates the UI toolkit's shared images and atlas lists.

Run from anywhere:  python3 art/uikit/gen_sprites.py [--check]
(--check writes nothing and fails when a shipped file differs from what
this script makes.)
Writes, under Resources/sprites/:
  ui_common.png   the atlas of the common widgets (panels, buttons, edit box,
                  scroll bar, spinner strip, pieces) and, nested, the icons
  ui_common.xml   its atlas list; the icons come from the nested list
  ui_icons.xml    the nested list (entries relative to the icon block)
  digits.png      a character map of 0-9 for "ImageLabel" (cells 20 x 30)
  texlist.xml     the master list
Every image is drawn here from shapes; the palette is the game's: hanji
cream, walnut brown, lacquer red, indigo, jade and gold.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
from raster import (Canvas, clamp, hexrgb, mix, sd_circle, sd_polygon, sd_polyline,  # noqa: E402
                    sd_round_rect, sd_segment)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'Resources', 'gen')

CREAM_TOP, CREAM_BOT = hexrgb('FFF7E6'), hexrgb('F0DAB0')
WALNUT, WALNUT_DARK = hexrgb('7A4A22'), hexrgb('4E2B12')
SHADOW = (0.18, 0.09, 0.03, 0.45)
WHITE = (1.0, 1.0, 1.0, 1.0)


def vgrad(top, bottom, y0, y1):
    return lambda px, py: mix(top, bottom, clamp((py - y0) / max(1.0, y1 - y0)))


def rr(c, x0, y0, x1, y1, r, color, soft=1.0):
    c.paint((x0 - soft - 1, y0 - soft - 1, x1 + soft + 1, y1 + soft + 1),
            lambda px, py: sd_round_rect(px, py, x0, y0, x1, y1, r), color, soft)


# ---- widgets (9-slice sources: decorations stay uniform across the middle) ----

def panel(w=48, h=48):
    c = Canvas(w, h)
    rr(c, 1, 2, w - 1, h - 0.5, 13, SHADOW, 2.0)
    rr(c, 1, 1, w - 1, h - 2, 12, WALNUT_DARK)
    rr(c, 2.5, 2.5, w - 2.5, h - 3.5, 10.5, vgrad(hexrgb('9B6235'), WALNUT, 2, h - 4))
    rr(c, 5, 5, w - 5, h - 6, 8, vgrad(CREAM_TOP, CREAM_BOT, 5, h - 6))
    c.paint((6, 6, w - 6, h - 7), lambda px, py: abs(sd_round_rect(px, py, 8, 8, w - 8, h - 9, 5)) - 0.5,
            hexrgb('D7B98A'))
    return c


def button(top, bottom, rim, pressed=False, w=48, h=48):
    c = Canvas(w, h)
    off = 2 if pressed else 0
    if not pressed:
        rr(c, 1, 3, w - 1, h - 0.5, 14, SHADOW, 2.0)
    rr(c, 1, 1 + off, w - 1, h - 3 + off, 13, rim)
    rr(c, 3, 3 + off, w - 3, h - 5 + off, 11, vgrad(top, bottom, 3 + off, h - 5 + off))
    if not pressed:
        rr(c, 6, 5, w - 6, h * 0.5, 8, (1.0, 1.0, 1.0, 0.22))
    else:
        rr(c, 3, h - 11 + off, w - 3, h - 5 + off, 6, (0.0, 0.0, 0.0, 0.12))
    return c


def editbox(w=32, h=32):
    c = Canvas(w, h)
    rr(c, 1, 1, w - 1, h - 1, 8, hexrgb('B08E5E'))
    rr(c, 2.5, 2.5, w - 2.5, h - 2.5, 6.5, hexrgb('FFFDF6'))
    rr(c, 2.5, 2.5, w - 2.5, 7, 4, (0.45, 0.3, 0.1, 0.10))
    return c


def scrollbar(w=12, h=12):
    c = Canvas(w, h)
    rr(c, 0.5, 0.5, w - 0.5, h - 0.5, 4, (0.30, 0.17, 0.07, 0.80))
    rr(c, 2, 2, w - 2, h * 0.5, 2, (1.0, 1.0, 1.0, 0.18))
    return c


def spinner(frames=4, size=32):
    c = Canvas(size * frames, size)
    for f in range(frames):
        for i in range(8):
            a = (i / 8.0) * 2 * math.pi - math.pi / 2
            cx, cy = f * size + size / 2 + math.cos(a) * 10, size / 2 + math.sin(a) * 10
            lead = (i - 2 * f) % 8
            fade = [1.0, 0.75, 0.55, 0.4, 0.3, 0.25, 0.22, 0.2][(8 - lead) % 8]
            col = mix(hexrgb('E9B341'), hexrgb('C8372D'), 1.0 - fade)
            c.paint((cx - 5, cy - 5, cx + 5, cy + 5), lambda px, py, cx=cx, cy=cy: sd_circle(px, py, cx, cy, 3.2),
                    (col[0], col[1], col[2], 0.35 + 0.65 * fade))
    return c


def piece(light, dark, size=40):
    c = Canvas(size, size)
    m = size / 2
    c.paint((0, 0, size, size), lambda px, py: sd_circle(px, py, m, m + 1.5, 17), SHADOW, 2.5)
    c.paint((0, 0, size, size), lambda px, py: sd_circle(px, py, m, m, 17), dark)
    c.paint((0, 0, size, size), lambda px, py: sd_circle(px, py, m, m - 0.5, 14.5),
            lambda px, py: mix(light, dark, clamp(math.hypot(px - m + 5, py - m + 6) / 22)))
    c.paint((0, 0, size, size), lambda px, py: abs(sd_circle(px, py, m, m, 9)) - 0.7, (1, 1, 1, 0.35))
    c.paint((0, 0, size, size), lambda px, py: math.hypot((px - m + 4) / 1.6, py - m + 8) - 3.2,
            (1, 1, 1, 0.55), 1.5)
    return c


# ---- icons (nested list) ------------------------------------------------------

def star(size=32):
    c = Canvas(size, size)
    m = size / 2
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 14 if i % 2 == 0 else 6.2
        pts.append((m + math.cos(a) * r, m + 1 + math.sin(a) * r))
    c.paint((0, 0, size, size), lambda px, py: sd_polygon(px, py, pts) - 1.2, hexrgb('8A5A10'))
    c.paint((0, 0, size, size), lambda px, py: sd_polygon(px, py, pts),
            vgrad(hexrgb('FFE58A'), hexrgb('E39B1C'), 3, 28))
    return c


def badge(fill, strokes, size=32):
    c = Canvas(size, size)
    m = size / 2
    c.paint((0, 0, size, size), lambda px, py: sd_circle(px, py, m, m + 1, 14), SHADOW, 2.0)
    c.paint((0, 0, size, size), lambda px, py: sd_circle(px, py, m, m, 14), mix(fill, (0, 0, 0, 1), 0.35))
    c.paint((0, 0, size, size), lambda px, py: sd_circle(px, py, m, m, 12.5),
            vgrad(mix(fill, WHITE, 0.25), fill, 4, 28))
    for pts in strokes:
        c.paint((0, 0, size, size), lambda px, py, pts=pts: sd_polyline(px, py, pts, 2.1), WHITE)
    return c


# ---- digits ----------------------------------------------------------------------

def ellipse(cx, cy, rx, ry, n=28):
    return [(cx + rx * math.sin(2 * math.pi * i / n), cy - ry * math.cos(2 * math.pi * i / n)) for i in range(n + 1)]


DIGITS = {
    '0': [ellipse(10, 15, 5, 10)],
    '1': [[(6.5, 8.5), (10.5, 5), (10.5, 25)], [(6.5, 25), (14.5, 25)]],
    '2': [[(5, 9.5), (6.5, 6), (10, 5), (13.5, 6), (15, 9.5), (13.5, 13.5), (5, 25), (15, 25)]],
    '3': [[(5, 6.5), (10, 5), (14, 6.5), (15, 10), (13.5, 13.5), (9, 15)],
          [(9, 15), (14, 16.5), (15.5, 20.5), (14, 24), (10, 25), (5, 23.5)]],
    '4': [[(13, 25), (13, 5), (4.5, 19), (16, 19)]],
    '5': [[(15, 5), (6.5, 5), (5.5, 14), (10, 13), (14, 14.5), (15.5, 19.5), (14, 24), (10, 25), (5, 23.5)]],
    '6': [[(14, 6), (10, 5), (6.5, 8), (5, 15), (5, 20), (7, 24), (10, 25), (13, 24), (15, 20), (14, 16),
           (10, 14.5), (6.5, 16), (5, 19)]],
    '7': [[(5, 5), (15, 5), (8.5, 25)]],
    '8': [ellipse(10, 10, 4.5, 5), ellipse(10, 20, 5.2, 5)],
}
DIGITS['9'] = [[(20 - x, 30 - y) for x, y in DIGITS['6'][0]]]


def digits(cw=20, ch=30):
    c = Canvas(cw * 10, ch)
    for i in range(10):
        lines = [[(x + i * cw, y) for x, y in pts] for pts in DIGITS[str(i)]]
        box = (i * cw, 0, (i + 1) * cw, ch)
        sd = lambda px, py, lines=lines: min(sd_polyline(px, py, pts, 0) for pts in lines)
        c.paint(box, lambda px, py: sd(px, py) - 3.6, hexrgb('3A2410'))
        c.paint(box, lambda px, py: sd(px, py) - 2.1, vgrad(WHITE, hexrgb('FFF0C8'), 4, 26))
    return c


# ---- packing and output ----------------------------------------------------------

def pack(items, width, gap=2):
    """Shelf packing in list order; returns {name: (x, y, canvas)} and the height."""
    placed, x, y, shelf = {}, 0, 0, 0
    for name, canvas in items:
        if x + canvas.w > width:
            x, y, shelf = 0, y + shelf + gap, 0
        placed[name] = (x, y, canvas)
        x += canvas.w + gap
        shelf = max(shelf, canvas.h)
    return placed, y + shelf


def list_xml(tex, prefix, entries):
    lines = ['<AtlasList tex="%s" path="%s">' % (tex, prefix)]
    for e in entries:
        lines.append('  <Image %s/>' % ' '.join('%s="%s"' % kv for kv in e))
    lines.append('</AtlasList>')
    return '\n'.join(lines) + '\n'


CHECK = __name__ == '__main__' and '--check' in sys.argv[1:]
STALE = []


def write(name, data):
    path = os.path.join(OUT, 'sprites', name)
    data = data if isinstance(data, bytes) else data.encode('utf-8')
    if CHECK:
        try:
            with open(path, 'rb') as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            STALE.append(name)
        return
    with open(path, 'wb') as f:
        f.write(data)


def generate(out_dir):
    """Writes the toolkit's atlas, lists and digits under out_dir/sprites."""
    global OUT
    OUT = out_dir
    main()


def main():
    if not CHECK:
        os.makedirs(os.path.join(OUT, 'sprites'), exist_ok=True)
    red = (hexrgb('EE6A55'), hexrgb('B8301F'), hexrgb('6E1C12'))
    indigo = (hexrgb('5A74B8'), hexrgb('2B3A74'), hexrgb('18213F'))
    jade = (hexrgb('5FB58C'), hexrgb('2E7A58'), hexrgb('17402E'))
    widgets = [
        ('ui/panel.png', panel()),
        ('ui/button_red.png', button(*red)),
        ('ui/button_red_dn.png', button(red[1], red[1], red[2], pressed=True)),
        ('ui/button_indigo.png', button(*indigo)),
        ('ui/button_jade.png', button(*jade)),
        ('ui/editbox.png', editbox()),
        ('ui/scrollbar.png', scrollbar()),
        ('ui/spinner.png', spinner()),
        ('ui/piece_red.png', piece(hexrgb('F27A66'), hexrgb('9E2416'))),
        ('ui/piece_indigo.png', piece(hexrgb('7C93D4'), hexrgb('24305F'))),
        ('ui/piece_jade.png', piece(hexrgb('7CCCA5'), hexrgb('23634A'))),
        ('ui/piece_gold.png', piece(hexrgb('FFE08A'), hexrgb('B07A12'))),
    ]
    icons = [
        ('star.png', star()),
        ('check.png', badge(hexrgb('3E9B6E'), [[(9.5, 16.5), (14, 21), (22.5, 11)]])),
        ('close.png', badge(hexrgb('C8372D'), [[(11, 11), (21, 21)], [(21, 11), (11, 21)]])),
    ]
    icon_block, icon_h = pack(icons, 200)
    block = Canvas(max(x + c.w for x, _, c in icon_block.values()), icon_h)
    for x, y, cv in icon_block.values():
        block.blit(cv, x, y)
    placed, height = pack(widgets + [('sprites/ui_icons.xml', block)], 256)
    atlas_h = 1 << (height - 1).bit_length()
    atlas = Canvas(256, atlas_h)
    entries = []
    for name, (x, y, cv) in placed.items():
        atlas.blit(cv, x, y)
        e = [('path', name), ('x', x), ('y', y), ('w', cv.w), ('h', cv.h)]
        if name.endswith('.xml'):
            e.append(('isSubFile', 'true'))
        entries.append(e)
    write('ui_common.png', atlas.to_png())
    write('ui_common.xml', list_xml('sprites/ui_common.png', '', entries))
    write('ui_icons.xml', list_xml('', 'ui/icon',
                                   [[('path', n), ('x', x), ('y', y), ('w', c.w), ('h', c.h)]
                                    for n, (x, y, c) in icon_block.items()]))
    write('digits.png', digits().to_png())
    if STALE:
        print('out of date (run art/uikit/gen_sprites.py): ' + ', '.join(STALE))
        sys.exit(1)


if __name__ == '__main__':
    main()
