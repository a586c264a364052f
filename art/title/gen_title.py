#!/usr/bin/env python3
"""Images of the title flow: the logo screen, the main screen and its menus,
and the app icon's bitmaps.

Run through art/build.py (generate(out_dir)), or alone:
    python3 art/title/gen_title.py --preview DIR   # writes into DIR

Writes, relative to Resources/:
  sprites/logo@2x.png, sprites/logo.xml     the logo screen's own small atlas:
                                           logo/emblem.png, logo/wordmark.png
  sprites/title@2x.png, sprites/title.xml   the main screen: title/emblem.png,
                                           title/wordmark.png, the buttons
                                           (bt_start, bt_back, bt_solo11,
                                           bt_solo111, bt_solo1111, bt_team),
                                           the bottom bar and its icons
                                           (ic_recommend, ic_social1,
                                           ic_social2, ic_mail, ic_music_on,
                                           ic_music_off, ic_sound_on,
                                           ic_sound_off)
  sprites/titlebg@2x.png, sprites/titlebg.xml  title/bg.png, 640 x 960
  icons/quorvel_<N>.png                    the app icon at 16 ... 512 px, from
                                           the committed icons/quorvel.svg

Sizes are in design points; light from the top left, soft shadows to the
bottom right (the sizes include them).
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tools'))
import svgkit as k  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ICON_SVG = os.path.join(ROOT, 'Resources', 'icons', 'quorvel.svg')
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


# ---- pieces shared by several images -------------------------------------------

def stick(doc, x, y, length, width, angle, marked=False):
    """One yut stick, centred at (x, y): pale birch, the rounded bark side up
    (a lengthwise highlight), ink edge; `marked` draws the back-do cross."""
    body = doc.linear([(0, '#FFF3D6'), (0.45, '#EAD2A0'), (1, '#B98E52')], 0, 0, 1, 0)
    parts = [
        k.rect(-width / 2, -length / 2, width, length, width / 2, fill=body, stroke='#6B4420',
               stroke_width=max(1.2, width * 0.08)),
        k.rect(-width * 0.22, -length / 2 + width * 0.4, width * 0.16, length - width * 0.8, width * 0.08,
               fill='#FFFFFF', opacity=0.55),
    ]
    for t in (-0.3, 0.0, 0.3):
        parts.append(k.path('M%s %s L%s %s' % (k.fmt(-width * 0.3), k.fmt(length * t), k.fmt(width * 0.3),
                                                 k.fmt(length * t + 2)),
                            stroke='#8A6232', stroke_width=0.9, opacity=0.5, fill='none'))
    if marked:
        s = width * 0.32
        parts.append(k.path('M%s %s L%s %s M%s %s L%s %s' % (
            k.fmt(-s), k.fmt(-s), k.fmt(s), k.fmt(s), k.fmt(s), k.fmt(-s), k.fmt(-s), k.fmt(s)),
            stroke='#B8301F', stroke_width=max(1.5, width * 0.14), stroke_linecap='round', fill='none'))
    return k.translate(x, y, parts, rotate=angle)


def medallion(doc, cx, cy, r, seed=5):
    """The emblem: a red-lacquer disc in a gold ring, five obangsaek beads on
    the ring, and four yut sticks fanned on the disc."""
    rim = doc.linear([(0, 'gold_light'), (0.5, 'gold'), (1, 'gold_dark')], 0, 0, 1, 1)
    disc = doc.radial([(0, 'lacquer_light'), (0.55, 'lacquer'), (1, 'lacquer_dark')], 0.38, 0.34, 0.75)
    parts = [
        k.circle(cx, cy, r, fill=rim, filter=doc.shadow(dx=r * 0.04, dy=r * 0.06, blur=r * 0.05, opacity=0.45)),
        k.circle(cx, cy, r * 0.86, fill=disc),
        k.circle(cx, cy, r * 0.86, fill='none', stroke='#5A1208', stroke_width=r * 0.02, opacity=0.7),
        k.circle(cx, cy, r * 0.78, fill='none', stroke='gold_light', stroke_width=r * 0.012, opacity=0.8),
    ]
    beads = ['o_blue', 'o_red', 'o_yellow', 'o_white', 'o_black']
    for i, c in enumerate(beads):
        a = math.radians(-90 + i * 72)
        bx, by = cx + math.cos(a) * r * 0.93, cy + math.sin(a) * r * 0.93
        parts.append(k.circle(bx, by, r * 0.07, fill=c, stroke='gold_dark', stroke_width=r * 0.012))
    # four sticks fanned from one hand, the back-do mark on the leftmost
    L, W = r * 1.12, r * 0.2
    px, py = cx, cy + r * 0.58
    for i, angle in enumerate((-33, -11, 11, 33)):
        parts.append(k.translate(px, py, [stick(doc, 0, -L * 0.5, L, W, 0, marked=(i == 0))], rotate=angle))
    # the highlight of a lacquered dome, top left
    parts.append(k.ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.36, r * 0.16, fill='#FFFFFF', opacity=0.18,
                           transform='rotate(-30 %s %s)' % (k.fmt(cx - r * 0.3), k.fmt(cy - r * 0.42))))
    return k.group(parts)


def emblem_doc(name, size):
    d = k.new_doc(size, size, name)
    r = size * 0.44
    d.add(medallion(d, size * 0.48, size * 0.47, r))
    return d


def wordmark_doc(name, w=470, h=150):
    """"Quorvel" in Nanum Myeongjo, walnut ink on a cream edge, over a gold
    brush stroke."""
    d = k.new_doc(w, h, name)
    ink = d.linear([(0, '#7A2A14'), (0.55, 'walnut_dark'), (1, 'walnut_deep')], 0, 0, 0, 1)
    gold = d.linear([(0, 'gold_light'), (0.5, 'gold'), (1, 'gold_dark')], 0, 0, 1, 0)
    d.add(k.path('M%s %s Q%s %s %s %s' % (k.fmt(w * 0.12), k.fmt(h * 0.86), k.fmt(w * 0.5), k.fmt(h * 0.74),
                                          k.fmt(w * 0.9), k.fmt(h * 0.84)),
                 fill='none', stroke=gold, stroke_width=9, stroke_linecap='round', opacity=0.9))
    d.add(k.group([k.text(w / 2, h * 0.66, 'Quorvel', 104, family=k.FONT_TITLE, weight='800', fill=ink,
                          stroke='cream', stroke_width=7, letter_spacing=2)],
                  filter=d.shadow(dx=2, dy=3, blur=2.5, opacity=0.35)))
    return d


# ---- the main screen ------------------------------------------------------------

def fibres(w, h, count, seed):
    """Hanji fibres: short, thin, curved strokes scattered over the sheet
    (fixed seed). Drawn strokes rather than noise: they read as paper at
    every size."""
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        a = rnd.uniform(0, math.pi)
        ln = rnd.uniform(8, 26)
        bx, by = x + math.cos(a) * ln, y + math.sin(a) * ln
        mx, my = (x + bx) / 2 + rnd.uniform(-5, 5), (y + by) / 2 + rnd.uniform(-5, 5)
        out.append(k.path('M%s %s Q%s %s %s %s' % (k.fmt(x), k.fmt(y), k.fmt(mx), k.fmt(my), k.fmt(bx), k.fmt(by)),
                          fill='none', stroke='hanji_fibre', stroke_width=round(rnd.uniform(0.5, 1.2), 2),
                          stroke_linecap='round', opacity=round(rnd.uniform(0.25, 0.55), 2)))
    return k.group(out)


def background_doc():
    """Hanji paper, a faint ink board behind the logo, a saekdong band at the
    top edge and a walnut floor under the bottom menu."""
    w, h = 640, 960
    d = k.new_doc(w, h, 'title_bg')
    d.add(k.rect(0, 0, w, h, fill=d.linear([(0, k.lighten('hanji', 0.35)), (1, 'hanji')], 0, 0, 0.3, 1)))
    d.add(fibres(w, h, 260, seed=11))
    d.add(k.rect(0, 0, w, h, fill=d.radial([(0, '#FFFFFF', 0.35), (0.6, '#FFFFFF', 0), (1, '#5A3A12', 0.22)],
                                           0.5, 0.42, 0.75)))
    # the board, drawn in pale ink: ring of stations and both diagonals
    cx, cy, s = 320, 330, 230
    ring = [(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)]
    lines = [k.ink_line(ring, width=4, color='walnut', seed=3, closed=True, opacity=0.13),
             k.ink_line([ring[0], ring[2]], width=3.5, color='walnut', seed=4, opacity=0.11),
             k.ink_line([ring[1], ring[3]], width=3.5, color='walnut', seed=5, opacity=0.11)]
    for i in range(20):
        side, t = divmod(i, 5)
        a, b = ring[side], ring[(side + 1) % 4]
        px, py = a[0] + (b[0] - a[0]) * t / 5, a[1] + (b[1] - a[1]) * t / 5
        lines.append(k.circle(px, py, 15 if t == 0 else 9, fill='none', stroke='walnut', stroke_width=3,
                              opacity=0.12))
    for t in (1 / 6, 2 / 6, 4 / 6, 5 / 6, 0.5):
        for a, b in ((ring[0], ring[2]), (ring[1], ring[3])):
            lines.append(k.circle(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 15 if t == 0.5 else 9,
                                  fill='none', stroke='walnut', stroke_width=3, opacity=0.12))
    d.add(k.group(lines))
    # saekdong: the rainbow stripes of a hanbok sleeve, across the top
    colours = ['o_red', 'o_yellow', 'jade', 'o_blue', 'gold_light', '#C45C8E', 'o_red']
    y = 0
    for i, c in enumerate(colours):
        d.add(k.rect(0, y, w, 9, fill=c))
        y += 9
    d.add(k.rect(0, y, w, 4, fill='gold_dark'))
    d.add(k.rect(0, y + 4, w, 10, fill=d.linear([(0, '#2E1708', 0.25), (1, '#2E1708', 0)], 0, 0, 0, 1)))
    # the walnut floor the bottom menu rests on
    floor = d.linear([(0, 'walnut_light'), (0.35, 'walnut'), (1, 'walnut_deep')], 0, 0, 0, 1)
    d.add(k.rect(0, h - 130, w, 130, fill=floor))
    rnd = random.Random(7)
    grain = []
    for i in range(14):
        y0 = h - 124 + i * 9 + rnd.uniform(-2, 2)
        pts = [(x, y0 + math.sin(x / rnd.uniform(60, 140) + i) * 2.2) for x in range(0, w + 40, 40)]
        grain.append(k.poly(pts, closed=False, fill='none', stroke='#1A0C04', stroke_width=1.2,
                            opacity=round(rnd.uniform(0.12, 0.25), 2)))
    d.add(k.group(grain))
    d.add(k.rect(0, h - 134, w, 6, fill=d.linear([(0, 'gold_light'), (1, 'gold_dark')], 0, 0, 0, 1)))
    d.add(k.rect(0, h - 144, w, 10, fill=d.linear([(0, '#2E1708', 0), (1, '#2E1708', 0.25)], 0, 0, 0, 1)))
    return d


def plaque_doc(name, w, h, top, base, dark, pressed=False, seed=1):
    """A lacquered wooden plaque with a gold trim: the body of the big buttons."""
    d = k.new_doc(w, h, name)
    pad = 8
    bw, bh = w - 2 * pad, h - 2 * pad - 4
    y0 = pad + (3 if pressed else 0)
    body = d.linear([(0, top), (0.5, base), (1, dark)], 0, 0, 0, 1)
    trim = d.linear([(0, 'gold_light'), (0.5, 'gold'), (1, 'gold_dark')], 0, 0, 0, 1)
    d.add(k.rect(pad, y0, bw, bh, bh * 0.3, fill=trim,
                 filter=d.shadow(dx=2, dy=1.5 if pressed else 4, blur=2 if pressed else 3.5, opacity=0.45)))
    d.add(k.rect(pad + 4, y0 + 4, bw - 8, bh - 8, bh * 0.26, fill=body))
    d.add(k.rect(pad + 4, y0 + 4, bw - 8, bh - 8, bh * 0.26, fill='none', stroke='#000000',
                 stroke_width=1.2, opacity=0.25))
    d.add(k.rect(pad + 12, y0 + 8, bw - 24, bh * 0.28, bh * 0.14, fill='#FFFFFF',
                 opacity=0.10 if pressed else 0.18))
    return d


def piece(doc, cx, cy, r, seat):
    """A seat's piece seen from above: a lacquered disc with its emblem."""
    s = k.SEATS[seat]
    fill = doc.radial([(0, s['light']), (0.6, s['base']), (1, s['dark'])], 0.36, 0.32, 0.7)
    return k.group([
        k.circle(cx, cy, r, fill=fill, stroke=s['dark'], stroke_width=1.5,
                 filter=doc.shadow(dx=1, dy=2, blur=1.5, opacity=0.4)),
        k.emblem(s['emblem'], cx, cy, r * 0.58, fill=s['text'], stroke=None),
    ])


def game_type_doc(name, seats, team, colours, pressed=False):
    w, h = 540, 112
    top, base, dark = colours
    d = plaque_doc(name, w, h, top, base, dark, pressed)
    dy = 3 if pressed else 0
    cx, cy = 72, 52 + dy
    d.add(k.circle(cx, cy, 40, fill=d.linear([(0, 'cream'), (1, 'cream_dark')], 0, 0, 0, 1), stroke='gold_dark',
                   stroke_width=2.5))
    if team:
        # As the lobby's teams: team A (left) the blue wave, team B the red sun.
        d.add(piece(d, cx - 19, cy - 12, 12, 1), piece(d, cx - 19, cy + 13, 12, 1))
        d.add(piece(d, cx + 19, cy - 12, 12, 0), piece(d, cx + 19, cy + 13, 12, 0))
        d.add(k.rect(cx - 1.5, cy - 24, 3, 48, 1.5, fill='walnut_dark', opacity=0.7))
    else:
        spots = {2: [(-15, 0), (15, 0)], 3: [(0, -14), (-15, 12), (15, 12)],
                 4: [(-14, -13), (14, -13), (-14, 13), (14, 13)]}[seats]
        for i, (px, py) in enumerate(spots):
            d.add(piece(d, cx + px, cy + py, 13 if seats < 4 else 12, i))
    return d


def round_button_doc(name, size, draw_icon, face='cream', rim='walnut'):
    """A round button: a hanji face in a walnut rim, the icon drawn by
    draw_icon(doc, cx, cy, r) in ink."""
    d = k.new_doc(size, size, name)
    c = size / 2 - 1.5
    r = size / 2 - 6
    d.add(k.circle(c, c, r, fill=d.linear([(0, k.lighten(rim, 0.25)), (1, k.darken(rim, 0.35))], 0, 0, 1, 1),
                   filter=d.shadow(dx=1.5, dy=2.5, blur=2.2, opacity=0.45)))
    d.add(k.circle(c, c, r - 4.5, fill=d.linear([(0, '#FFFDF6'), (1, face)], 0, 0, 0, 1)))
    d.add(k.circle(c, c, r - 4.5, fill='none', stroke='gold_dark', stroke_width=1.2, opacity=0.6))
    d.add(draw_icon(d, c, c, r - 10))
    return d


def icon_star(d, cx, cy, r):
    return k.poly(k.star_points(cx, cy, r * 0.95, r * 0.42), fill='gold', stroke='gold_dark', stroke_width=2,
                  stroke_linejoin='round')


def icon_people(d, cx, cy, r):
    ink = 'indigo'
    return k.group([
        k.circle(cx - r * 0.32, cy - r * 0.3, r * 0.26, fill=ink),
        k.path('M%s %s A%s %s 0 0 1 %s %s Z' % (k.fmt(cx - r * 0.8), k.fmt(cy + r * 0.55), k.fmt(r * 0.48),
                                                  k.fmt(r * 0.5), k.fmt(cx + r * 0.16), k.fmt(cy + r * 0.55)),
               fill=ink),
        k.circle(cx + r * 0.38, cy - r * 0.18, r * 0.22, fill='indigo_light'),
        k.path('M%s %s A%s %s 0 0 1 %s %s Z' % (k.fmt(cx - r * 0.02), k.fmt(cy + r * 0.62), k.fmt(r * 0.4),
                                                  k.fmt(r * 0.42), k.fmt(cx + r * 0.8), k.fmt(cy + r * 0.62)),
               fill='indigo_light'),
    ])


def icon_bubble(d, cx, cy, r):
    ink = 'jade'
    body = k.rect(cx - r * 0.85, cy - r * 0.7, r * 1.7, r * 1.15, r * 0.3, fill=ink)
    tail = k.poly([(cx - r * 0.35, cy + r * 0.4), (cx - r * 0.55, cy + r * 0.85), (cx + r * 0.05, cy + r * 0.42)],
                  fill=ink)
    dots = [k.circle(cx + dx * r, cy - r * 0.12, r * 0.11, fill='cream') for dx in (-0.42, 0, 0.42)]
    return k.group([body, tail] + dots)


def icon_mail(d, cx, cy, r):
    x0, y0, w, h = cx - r * 0.85, cy - r * 0.55, r * 1.7, r * 1.15
    return k.group([
        k.rect(x0, y0, w, h, r * 0.1, fill='#FFFFFF', stroke='walnut_dark', stroke_width=2.4),
        k.path('M%s %s L%s %s L%s %s' % (k.fmt(x0 + 2), k.fmt(y0 + 2), k.fmt(cx), k.fmt(cy + r * 0.12),
                                          k.fmt(x0 + w - 2), k.fmt(y0 + 2)),
               fill='none', stroke='walnut_dark', stroke_width=2.4, stroke_linejoin='round'),
        k.circle(cx, cy + r * 0.12, r * 0.13, fill='lacquer'),
    ])


def icon_notes(on):
    def draw(d, cx, cy, r):
        ink = 'walnut_dark' if on else '#8E8472'
        parts = [
            k.ellipse(cx - r * 0.42, cy + r * 0.5, r * 0.24, r * 0.18, fill=ink),
            k.ellipse(cx + r * 0.42, cy + r * 0.36, r * 0.24, r * 0.18, fill=ink),
            k.path('M%s %s L%s %s L%s %s L%s %s' % (
                k.fmt(cx - r * 0.2), k.fmt(cy + r * 0.5), k.fmt(cx - r * 0.2), k.fmt(cy - r * 0.62),
                k.fmt(cx + r * 0.64), k.fmt(cy - r * 0.78), k.fmt(cx + r * 0.64), k.fmt(cy + r * 0.36)),
                fill='none', stroke=ink, stroke_width=r * 0.13, stroke_linejoin='round'),
            k.path('M%s %s L%s %s' % (k.fmt(cx - r * 0.2), k.fmt(cy - r * 0.36), k.fmt(cx + r * 0.64),
                                      k.fmt(cy - r * 0.52)), stroke=ink, stroke_width=r * 0.13),
        ]
        if not on:
            parts.append(slash(cx, cy, r))
        return k.group(parts)
    return draw


def icon_speaker(on):
    def draw(d, cx, cy, r):
        ink = 'walnut_dark' if on else '#8E8472'
        parts = [k.poly([(cx - r * 0.85, cy - r * 0.28), (cx - r * 0.45, cy - r * 0.28), (cx, cy - r * 0.72),
                         (cx, cy + r * 0.72), (cx - r * 0.45, cy + r * 0.28), (cx - r * 0.85, cy + r * 0.28)],
                        fill=ink, stroke=ink, stroke_width=1.5, stroke_linejoin='round')]
        if on:
            for rr in (0.42, 0.72):
                parts.append(k.path('M%s %s A%s %s 0 0 1 %s %s' % (
                    k.fmt(cx + r * 0.18), k.fmt(cy - r * rr), k.fmt(r * rr), k.fmt(r * rr), k.fmt(cx + r * 0.18),
                    k.fmt(cy + r * rr)), fill='none', stroke=ink, stroke_width=r * 0.12, stroke_linecap='round'))
        else:
            parts.append(slash(cx, cy, r))
        return k.group(parts)
    return draw


def slash(cx, cy, r):
    return k.group([
        k.path('M%s %s L%s %s' % (k.fmt(cx - r * 0.8), k.fmt(cy - r * 0.8), k.fmt(cx + r * 0.8), k.fmt(cy + r * 0.8)),
               stroke='cream', stroke_width=r * 0.34, stroke_linecap='round'),
        k.path('M%s %s L%s %s' % (k.fmt(cx - r * 0.8), k.fmt(cy - r * 0.8), k.fmt(cx + r * 0.8), k.fmt(cy + r * 0.8)),
               stroke='lacquer', stroke_width=r * 0.18, stroke_linecap='round'),
    ])


def icon_back(d, cx, cy, r):
    return k.path('M%s %s L%s %s L%s %s M%s %s L%s %s' % (
        k.fmt(cx + r * 0.1), k.fmt(cy - r * 0.62), k.fmt(cx - r * 0.55), k.fmt(cy), k.fmt(cx + r * 0.1),
        k.fmt(cy + r * 0.62), k.fmt(cx - r * 0.5), k.fmt(cy), k.fmt(cx + r * 0.7), k.fmt(cy)),
        fill='none', stroke='walnut_dark', stroke_width=r * 0.24, stroke_linecap='round', stroke_linejoin='round')


def bottom_bar_doc():
    w, h = 620, 104
    d = k.new_doc(w, h, 'bottom_bar')
    d.add(k.rect(6, 8, w - 14, h - 18, 30, fill=d.linear([(0, '#3A2110', 0.55), (1, '#1A0C04', 0.7)], 0, 0, 0, 1),
                 stroke='gold_dark', stroke_width=2, opacity=0.9))
    d.add(k.rect(14, 14, w - 30, 10, 5, fill='#FFFFFF', opacity=0.06))
    return d


# ---- the app icon -------------------------------------------------------------------

def icon_svg_text():
    """The app icon as one SVG: the medallion on a rounded hanji tile."""
    d = k.Doc(512, 512, 'icon')
    d.add(k.rect(16, 16, 480, 480, 104, fill=d.linear([(0, '#FFF7E6'), (1, '#E9CF9C')], 0, 0, 0.3, 1),
                 stroke='#7A4A22', stroke_width=10))
    d.add(medallion(d, 256, 252, 190))
    return d.svg() + '\n'


# ---- output ------------------------------------------------------------------------

COLOURS = {
    'indigo': ('indigo_light', 'indigo', 'indigo_dark'),
    'jade': ('jade_light', 'jade', 'jade_dark'),
    'lacquer': ('lacquer_light', 'lacquer', 'lacquer_dark'),
    'walnut': ('walnut_light', 'walnut', 'walnut_dark'),
}


def generate(out_dir):
    logo = k.Atlas('sprites/logo@2x.png', 'sprites/logo.xml', width=480)
    logo.add('logo/emblem.png', emblem_doc('logo/emblem.png', 300))
    logo.add('logo/wordmark.png', wordmark_doc('logo/wordmark.png'))
    logo.write(out_dir)

    bg = k.Atlas('sprites/titlebg@2x.png', 'sprites/titlebg.xml', width=648)
    bg.add('title/bg.png', background_doc())
    bg.write(out_dir)

    t = k.Atlas('sprites/title@2x.png', 'sprites/title.xml', width=1024)
    t.add('title/emblem.png', emblem_doc('title/emblem.png', 280))
    t.add('title/wordmark.png', wordmark_doc('title/wordmark.png'))
    t.add('title/bt_start.png', plaque_doc('title/bt_start.png', 340, 100, *COLOURS['lacquer']))
    t.add('title/bt_start_dn.png', plaque_doc('title/bt_start_dn.png', 340, 100, *COLOURS['lacquer'], pressed=True))
    types = [('solo11', 2, False, 'indigo'), ('solo111', 3, False, 'jade'), ('solo1111', 4, False, 'lacquer'),
             ('team', 4, True, 'walnut')]
    for key, seats, team, colour in types:
        for pressed in (False, True):
            name = 'title/bt_%s%s.png' % (key, '_dn' if pressed else '')
            t.add(name, game_type_doc(name, seats, team, COLOURS[colour], pressed))
    t.add('title/bt_back.png', round_button_doc('title/bt_back.png', 76, icon_back))
    icons = [('recommend', icon_star), ('social1', icon_people), ('social2', icon_bubble), ('mail', icon_mail),
             ('music_on', icon_notes(True)), ('music_off', icon_notes(False)), ('sound_on', icon_speaker(True)),
             ('sound_off', icon_speaker(False))]
    for key, draw in icons:
        name = 'title/ic_%s.png' % key
        t.add(name, round_button_doc(name, 84, draw))
    t.add('title/bottom_bar.png', bottom_bar_doc())
    t.write(out_dir)

    with open(ICON_SVG, encoding='utf-8') as f:
        icon = f.read()
    for n in ICON_SIZES:
        k.write_file(out_dir, 'icons/quorvel_%d.png' % n, k.render_svg(icon, n, n))


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--preview':
        generate(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == '--write-icon-svg':
        # Once, by hand: the committed icon source is then edited as an SVG.
        os.makedirs(os.path.dirname(ICON_SVG), exist_ok=True)
        with open(ICON_SVG, 'w', encoding='utf-8') as f:
            f.write(icon_svg_text())
    else:
        print(__doc__)
        sys.exit(2)
