"""Everything small on the game table, in one atlas.

Writes "sprites/game@2x.png" + "sprites/game.xml" (entry names and sizes in
art/game/SPRITES.md) and the numeral map "sprites/numerals@2x.png".

Sections: station marks, pieces, tags and badges, throw icons and counts,
choice buttons, effects, throw pad, in-game menu, result dialog, numerals.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from gen_board import weave  # noqa: E402

P = k.PALETTE
INK = '#2A1A10'


def doc(name, w, h):
    return k.new_doc(w, h, name)


# ---- station marks -------------------------------------------------------------------

def station_base():
    d = doc('station_base', 52, 52)
    d.add(k.circle(27, 28, 19, fill='#3A2208', opacity=0.25, filter=d.blur(2)))
    d.add(k.circle(26, 26, 18, fill=d.radial([(0, '#FFF6DE'), (1, '#E8D2A0')], 0.4, 0.35, 0.7)))
    d.add(k.circle(26, 26, 18, fill='none', stroke=INK, stroke_width=3.6))
    d.add(k.circle(26, 26, 5, fill=INK, opacity=0.8))
    return d


def station_corner():
    d = doc('station_corner', 80, 80)
    d.add(k.circle(42, 43, 31, fill='#3A2208', opacity=0.3, filter=d.blur(2.5)))
    d.add(k.circle(40, 40, 31, fill=d.radial([(0, '#FFF6DE'), (1, '#E6CC94')], 0.4, 0.35, 0.7)))
    d.add(k.circle(40, 40, 31, fill='none', stroke=INK, stroke_width=4.2))
    d.add(k.circle(40, 40, 22, fill='none', stroke=INK, stroke_width=2.2))
    d.add(k.circle(40, 40, 15, fill=d.radial([(0, P['gold_light']), (1, P['gold'])], 0.35, 0.3, 0.8),
                   stroke=P['gold_dark'], stroke_width=1.5))
    d.add(k.emblem('flower', 40, 40, 9, fill='#FFF3C4'))
    return d


def station_end():
    d = doc('station_end', 96, 96)
    d.add(k.circle(50, 51, 39, fill='#3A2208', opacity=0.3, filter=d.blur(3)))
    d.add(k.circle(48, 48, 39, fill=d.radial([(0, '#E8553C'), (1, '#8E1E12')], 0.38, 0.32, 0.8)))
    d.add(k.circle(48, 48, 39, fill='none', stroke='#4A0E08', stroke_width=3))
    d.add(k.circle(48, 48, 31, fill='none', stroke='#FFE3B0', stroke_width=2.5))
    d.add(k.circle(48, 48, 24, fill='none', stroke='#FFE3B0', stroke_width=1.2, stroke_dasharray='3 3'))
    d.add(k.poly(k.star_points(48, 48, 16, 7, 8, -90), fill=P['gold_light'], stroke=P['gold_dark'], stroke_width=1))
    return d


def start_arrow():
    d = doc('start', 72, 96)
    g = [k.path('M36 88 C34 64 38 40 36 20', fill='none', stroke=INK, stroke_width=9, stroke_linecap='round'),
         k.path('M16 36 L36 8 L56 36', fill='none', stroke=INK, stroke_width=9, stroke_linecap='round',
                stroke_linejoin='round'),
         k.path('M36 86 C35 64 38 42 36 22', fill='none', stroke='#C8372D', stroke_width=3.2,
                stroke_linecap='round', opacity=0.9)]
    d.add(k.group(g, opacity=0.92))
    return d


def home_gate():
    """Home: a red arrow gate (hongsalmun) with the taegeuk at its head."""
    d = doc('home', 120, 72)
    red = d.linear([(0, '#E0533A'), (1, '#962313')], 0, 0, 1, 0)
    d.add(k.rect(12, 64, 96, 6, 3, fill='#3A2208', opacity=0.3, filter=d.blur(2)))
    for x in (14, 97):  # posts
        d.add(k.rect(x, 4, 9, 64, 2, fill=red, stroke='#5A140A', stroke_width=1.2))
    d.add(k.rect(18, 22, 84, 6, 1.5, fill=red, stroke='#5A140A', stroke_width=1))
    d.add(k.rect(18, 40, 84, 6, 1.5, fill=red, stroke='#5A140A', stroke_width=1))
    for i in range(11):  # the red arrows standing on the beams
        x = 28 + i * 6.4
        if abs(x - 60) < 8:
            continue
        d.add(k.path('M%s 44 L%s 8' % (k.fmt(x), k.fmt(x)), stroke='#A82A1A', stroke_width=2.2))
        d.add(k.path('M%s 4 L%s 10 L%s 10 Z' % (k.fmt(x), k.fmt(x - 2.2), k.fmt(x + 2.2)), fill='#7A1A10'))
    # taegeuk: red over blue
    d.add(k.circle(60, 15, 9.5, fill='#1F5AA6', stroke='#5A140A', stroke_width=1.2))
    d.add(k.path('M50.5 15 A9.5 9.5 0 0 1 69.5 15 A4.75 4.75 0 0 1 60 15 A4.75 4.75 0 0 0 50.5 15 Z',
                 fill='#C8372D'))
    return d


# ---- pieces -----------------------------------------------------------------------------

def piece(style, home):
    s = k.PIECE_STYLES[style]
    d = doc('mal%d%s' % (style, '_h' if home else ''), 72, 72)
    cx, cy, r = 35, 34, 28
    d.add(k.circle(cx + 3, cy + 5, r, fill='#1E0E04', opacity=0.42, filter=d.blur(3)))
    rim = d.linear([(0, P['gold_light']), (1, P['gold_dark'])], 0, 0, 1, 1) if home else s['dark']
    d.add(k.circle(cx, cy, r, fill=rim))
    d.add(k.circle(cx, cy - 1, r - (5 if home else 3.5),
                   fill=d.radial([(0, k.lighten(s['light'], 0.25)), (0.55, s['base']), (1, s['dark'])],
                                 0.36, 0.3, 0.8)))
    d.add(k.circle(cx, cy - 1, r - 10, fill='none', stroke=s['mark'], stroke_width=1.4, opacity=0.55))
    d.add(k.emblem(s['emblem'], cx, cy - 1, 12.5, fill=s['mark']))
    d.add(k.ellipse(cx - 9, cy - 14, 10, 5.5, fill='#FFFFFF', opacity=0.38, transform='rotate(-25 %s %s)' % (
        k.fmt(cx - 9), k.fmt(cy - 14))))
    if home:
        d.add(k.circle(56, 54, 12, fill=P['jade'], stroke='#FFFFFF', stroke_width=2.2))
        d.add(k.path('M50 54 L54.5 58.5 L62 49.5', fill='none', stroke='#FFFFFF', stroke_width=3,
                     stroke_linecap='round', stroke_linejoin='round'))
    return d


# ---- tags and badges --------------------------------------------------------------------

def tag_bg(seat):
    s = k.SEATS[seat]
    d = doc('tagbg%d' % seat, 96, 96)
    d.add(k.rect(3, 5, 90, 88, 20, fill='#1E0E04', opacity=0.35, filter=d.blur(2.5)))
    d.add(k.rect(2, 2, 90, 88, 20, fill=s['dark']))
    d.add(k.rect(5, 5, 84, 82, 17, fill=d.linear([(0, '#FFF9EC'), (1, '#F1DFBA')], 0, 0, 0, 1),
                 filter=d.texture(seed=21 + seat, amount=0.08)))
    band = d.linear([(0, s['light']), (1, s['base'])], 0, 0, 0, 1)
    d.add(k.path('M5 22 Q5 5 22 5 L26 5 L26 87 L22 87 Q5 87 5 70 Z', fill=band))
    d.add(k.rect(26, 5, 2.5, 82, 0, fill=P['gold'], opacity=0.9))
    return d


def seat_badge(i):
    d = doc('seat%d' % i, 44, 44)
    cx = cy = 21
    if i < 4:
        s = k.SEATS[i]
        fill, dark, txt, num, emb = s['base'], s['dark'], s['text'], str(i + 1), s['emblem']
    else:
        team = (i - 4) // 2
        s = k.SEATS[1] if team == 0 else k.SEATS[0]
        fill, dark, txt, num, emb = s['base'], s['dark'], '#FFFFFF', str((i - 4) % 2 + 1), s['emblem']
    d.add(k.circle(cx + 1.5, cy + 2.5, 19, fill='#1E0E04', opacity=0.4, filter=d.blur(1.8)))
    if i < 4:
        d.add(k.circle(cx, cy, 19, fill=dark))
        d.add(k.circle(cx, cy, 16.5, fill=d.radial([(0, k.lighten(fill, 0.3)), (1, fill)], 0.35, 0.3, 0.8)))
    else:  # team badges: a shield, so the two sets differ in shape too
        sh = 'M%s 3 L39 9 L39 22 Q39 35 %s 41 Q3 35 3 22 L3 9 Z' % (k.fmt(cx), k.fmt(cx))
        d.add(k.path(sh, fill=dark))
        d.add(k.path('M%s 6 L36 11 L36 22 Q36 33 %s 38 Q6 33 6 22 L6 11 Z' % (k.fmt(cx), k.fmt(cx)),
                     fill=d.linear([(0, k.lighten(fill, 0.3)), (1, fill)], 0, 0, 0, 1)))
        d.add(k.path('M%s 6 L36 11 L36 22 Q36 33 %s 38 Q6 33 6 22 L6 11 Z' % (k.fmt(cx), k.fmt(cx)),
                     fill='none', stroke=P['gold'], stroke_width=1.4))
    d.add(k.group([k.emblem(emb, cx, cy, 14, fill='#FFFFFF')], opacity=0.28))
    d.add(k.text(cx, cy + 8.5, num, 23, family=k.FONT_ROUND, weight='800', fill=txt,
                 stroke=dark if txt == '#FFFFFF' else '#FFF3D0', stroke_width=3))
    return d


def rank_badge(i):
    d = doc('rank%d' % i, 64, 64)
    if i < 3:
        metal = [('#FFF1A8', '#E9B341', '#8A5A10'), ('#FFFFFF', '#C8CCD4', '#6A707C'),
                 ('#FFD2A6', '#C7803F', '#6E3E14')][i]
        ribbon = ['#C8372D', '#1F5AA6', '#2E7A58'][i]
        d.add(k.path('M20 6 L30 30 L24 34 L14 12 Z', fill=ribbon))
        d.add(k.path('M44 6 L34 30 L40 34 L50 12 Z', fill=k.darken(ribbon, 0.2)))
        d.add(k.circle(33, 41, 20, fill='#1E0E04', opacity=0.4, filter=d.blur(2)))
        d.add(k.circle(32, 39, 20, fill=metal[2]))
        d.add(k.circle(32, 39, 17, fill=d.radial([(0, metal[0]), (0.6, metal[1]), (1, metal[2])], 0.35, 0.3, 0.8)))
        d.add(k.circle(32, 39, 13.5, fill='none', stroke=metal[2], stroke_width=1, opacity=0.6))
        d.add(k.text(32, 48, str(i + 1), 24, family=k.FONT_ROUND, weight='800', fill=metal[2],
                     stroke='#FFFFFF', stroke_width=1.5))
    else:
        # last place: a snail on a grey plate, in every game size
        d.add(k.rect(7, 9, 52, 50, 14, fill='#1E0E04', opacity=0.35, filter=d.blur(2)))
        d.add(k.rect(6, 7, 52, 50, 14, fill='#6A707C'))
        d.add(k.rect(8, 9, 48, 46, 12, fill=d.linear([(0, '#D8DCE2'), (1, '#A9AFB8')], 0, 0, 0, 1)))
        d.add(k.path('M12 46 Q30 50 50 46 Q54 45 52 42 L44 42 Q30 44 14 42 Z', fill='#8DBE6E',
                     stroke='#3E6A2A', stroke_width=1.2))
        d.add(k.path('M40 43 Q46 40 47 33 L50 25 M47 33 L45 24', fill='none', stroke='#3E6A2A', stroke_width=1.8,
                     stroke_linecap='round'))
        d.add(k.circle(50, 24, 1.8, fill='#3E6A2A'))
        d.add(k.circle(45, 23, 1.8, fill='#3E6A2A'))
        d.add(k.circle(28, 33, 11, fill=d.radial([(0, '#F2C48A'), (1, '#B8763A')], 0.35, 0.3, 0.8),
                       stroke='#6E3E14', stroke_width=1.6))
        d.add(k.path('M28 33 m0 -7 a7 7 0 1 1 -6 10 a4.5 4.5 0 1 1 6 -6', fill='none', stroke='#6E3E14',
                     stroke_width=1.6, stroke_linecap='round'))
    return d


def ai_plate():
    d = doc('ai', 40, 24)
    d.add(k.rect(1, 2, 38, 21, 10, fill='#0F1430', opacity=0.35, filter=d.blur(1.2)))
    d.add(k.rect(1, 1, 38, 20, 10, fill=d.linear([(0, P['indigo_light']), (1, P['indigo'])], 0, 0, 0, 1),
                 stroke=P['indigo_dark'], stroke_width=1))
    return d


# ---- throw icons and counts -------------------------------------------------------------

def mini_stick(x, y, flat, marked=False, angle=0, length=30, w=7, crosses=True):
    if flat:
        body = [k.rect(-w / 2, -length / 2, w, length, w / 2, fill='#FFF0CC', stroke='#7A5224', stroke_width=1.2)]
        if marked:
            body.append(k.circle(0, 0, w * 0.48, fill='#C8372D'))
        elif crosses:
            s = w * 0.26
            for yy in (-length * 0.25, length * 0.25):
                body.append(k.path('M%s %s L%s %s M%s %s L%s %s' % (
                    k.fmt(-s), k.fmt(yy - s), k.fmt(s), k.fmt(yy + s), k.fmt(s), k.fmt(yy - s), k.fmt(-s),
                    k.fmt(yy + s)), stroke='#3A2412', stroke_width=1.2, stroke_linecap='round'))
    else:
        body = [k.rect(-w / 2, -length / 2, w, length, w / 2, fill='#7E5228', stroke='#3A1E08', stroke_width=1.2),
                k.rect(-w * 0.22, -length / 2 + 3, w * 0.22, length - 6, 1, fill='#D2AA72', opacity=0.7)]
    return k.translate(x, y, body, rotate=angle)


def throw_icon(t):
    """Four sticks seen from above, flat faces light and round backs dark:
    the icon is read by counting the light sticks, like the throw itself."""
    d = doc('type%d' % t, 48, 48)
    gold = t == 6
    d.add(k.circle(25, 26, 22, fill='#1E0E04', opacity=0.35, filter=d.blur(1.6)))
    d.add(k.circle(24, 24, 22, fill=P['gold_dark'] if gold else P['walnut_dark']))
    d.add(k.circle(24, 24, 20, fill=d.radial([(0, '#FFF1C8' if gold else '#F7E6C4'),
                                              (1, P['gold'] if gold else '#D9B984')], 0.38, 0.3, 0.8)))
    if t == 1:  # BackDo: the marked stick alone, and a back arrow
        d.add(mini_stick(17, 24, True, marked=True, angle=-8, length=34, w=10))
        d.add(k.path('M39 15 Q29 13 29 25 M29 25 L25 19.5 M29 25 L33.5 21', fill='none', stroke='#C8372D',
                     stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
        return d
    flats = {0: 2, 2: 1, 3: 2, 4: 3, 5: 4, 6: 0}[t]
    for i in range(4):
        d.add(mini_stick(12 + i * 8, 24, i < flats, length=28, w=7.2))
    if t == 0:  # Nack: a red cross over the sticks
        d.add(k.path('M13 13 L35 35 M35 13 L13 35', stroke='#FFFFFF', stroke_width=7, stroke_linecap='round',
                     opacity=0.8))
        d.add(k.path('M13 13 L35 35 M35 13 L13 35', stroke='#C8372D', stroke_width=4, stroke_linecap='round'))
    return d


def count_badge(n):
    d = doc('count%d' % n, 28, 28)
    d.add(k.circle(14.5, 15, 12.5, fill='#1E0E04', opacity=0.4, filter=d.blur(1.2)))
    d.add(k.circle(14, 14, 12.5, fill='#6E1A10'))
    d.add(k.circle(14, 14, 11, fill=d.radial([(0, '#F07A62'), (1, '#C2321F')], 0.35, 0.3, 0.8)))
    d.add(k.text(14, 20.5, str(n), 17, family=k.FONT_ROUND, weight='800', fill='#FFFFFF'))
    return d


# ---- choice buttons ------------------------------------------------------------------------

def ring(name, color, dark, mark=None):
    d = doc(name, 96, 96)
    c = 48
    d.add(k.circle(c, c, 38, fill=color, opacity=0.18))
    d.add(k.circle(c, c, 38, fill='none', stroke=dark, stroke_width=8, opacity=0.5, filter=d.blur(2)))
    d.add(k.circle(c, c, 37, fill='none', stroke=color, stroke_width=5.5))
    d.add(k.circle(c, c, 37, fill='none', stroke='#FFFFFF', stroke_width=1.6, opacity=0.7))
    for a in range(4):  # ticks pointing in
        ang = math.radians(a * 90 + 45)
        x0, y0 = c + math.cos(ang) * 46, c + math.sin(ang) * 46
        x1, y1 = c + math.cos(ang) * 33, c + math.sin(ang) * 33
        d.add(k.path('M%s %s L%s %s' % (k.fmt(x0), k.fmt(y0), k.fmt(x1), k.fmt(y1)), stroke=dark,
                     stroke_width=6.5, stroke_linecap='round'))
        d.add(k.path('M%s %s L%s %s' % (k.fmt(x0), k.fmt(y0), k.fmt(x1), k.fmt(y1)), stroke=color,
                     stroke_width=3.5, stroke_linecap='round'))
    if mark:
        d.add(mark)
    return d


def select_ring():
    d = doc('select', 96, 96)
    d.add(k.circle(48, 48, 40, fill='none', stroke='#1E0E04', stroke_width=7, opacity=0.35, filter=d.blur(2)))
    d.add(k.circle(48, 48, 39, fill='none', stroke='#FFF4D0', stroke_width=5, stroke_dasharray='14 7'))
    d.add(k.circle(48, 48, 39, fill='none', stroke=P['gold'], stroke_width=2.2, stroke_dasharray='14 7'))
    return d


def new_piece_button():
    d = doc('new', 88, 88)
    d.add(k.circle(46, 48, 36, fill='#1E0E04', opacity=0.4, filter=d.blur(3)))
    d.add(k.circle(44, 44, 36, fill=P['gold_dark']))
    d.add(k.circle(44, 44, 33, fill=d.radial([(0, '#B57A44'), (1, P['walnut_dark'])], 0.35, 0.3, 0.8)))
    d.add(k.circle(44, 44, 26, fill='none', stroke=P['gold'], stroke_width=1.5, stroke_dasharray='4 4'))
    d.add(k.path('M44 28 V60 M28 44 H60', stroke='#1E0E04', stroke_width=10, stroke_linecap='round', opacity=0.3))
    d.add(k.path('M44 27 V59 M28 43 H60', stroke=P['gold_light'], stroke_width=8, stroke_linecap='round'))
    return d


def cancel_button():
    d = doc('cancel', 64, 64)
    d.add(k.circle(33, 34, 26, fill='#1E0E04', opacity=0.4, filter=d.blur(2.5)))
    d.add(k.circle(32, 32, 26, fill='#4A2A12'))
    d.add(k.circle(32, 32, 23.5, fill=d.radial([(0, '#9B6235'), (1, '#5E3417')], 0.35, 0.3, 0.8)))
    d.add(k.path('M23 23 L41 41 M41 23 L23 41', stroke='#FFF3DA', stroke_width=5.5, stroke_linecap='round'))
    return d


def label_plate():
    d = doc('label', 120, 40)
    d.add(k.rect(2, 4, 116, 34, 17, fill='#1E0E04', opacity=0.4, filter=d.blur(1.6)))
    d.add(k.rect(2, 2, 116, 34, 17, fill='#3A1A0C'))
    d.add(k.rect(4, 4, 112, 30, 15, fill=d.linear([(0, '#A83A24'), (1, '#6E1A10')], 0, 0, 0, 1)))
    d.add(k.rect(8, 6, 104, 10, 5, fill='#FFFFFF', opacity=0.14))
    return d


def type_plate():
    """Cream pill under a destination's throw name, so the station's ink dot
    never runs through the letters."""
    d = doc('typeplate', 64, 36)
    d.add(k.rect(2, 4, 60, 30, 15, fill='#1E0E04', opacity=0.35, filter=d.blur(1.4)))
    d.add(k.rect(2, 2, 60, 30, 15, fill='#7A4A22'))
    d.add(k.rect(3.5, 3.5, 57, 27, 13.5, fill='#FFF4DC'))
    return d


def focus_ring():
    d = doc('focus', 112, 112)
    d.add(k.circle(56, 56, 48, fill='none', stroke='#1E0E04', stroke_width=8, opacity=0.35, filter=d.blur(2)))
    d.add(k.circle(56, 56, 47, fill='none', stroke='#FFFFFF', stroke_width=4.5, stroke_dasharray='10 6'))
    d.add(k.circle(56, 56, 52, fill='none', stroke=P['gold'], stroke_width=2))
    return d


# ---- effects ---------------------------------------------------------------------------------

def goal_fx():
    d = doc('goal', 200, 200)
    c = 100
    d.add(k.circle(c, c, 96, fill=d.radial([(0, '#FFF4C0', 0.9), (0.5, '#F2B61F', 0.35), (1, '#F2B61F', 0)])))
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r1 = 92 if i % 2 == 0 else 70
        pts = [(c + math.cos(a - 0.07) * 26, c + math.sin(a - 0.07) * 26), (c + math.cos(a) * r1, c + math.sin(a) * r1),
               (c + math.cos(a + 0.07) * 26, c + math.sin(a + 0.07) * 26)]
        rays.append(k.poly(pts, fill=P['gold_light'] if i % 2 == 0 else '#FFFFFF'))
    d.add(k.group(rays, opacity=0.85))
    d.add(k.circle(c, c, 30, fill=d.radial([(0, '#FFFFFF'), (1, P['gold'])], 0.4, 0.35, 0.7),
                   stroke=P['gold_dark'], stroke_width=2))
    d.add(k.emblem('flower', c, c, 20, fill='#C8372D'))
    return d


def capture_fx():
    d = doc('capture', 160, 160)
    c = 80
    blob = []
    for i in range(14):
        a = math.radians(i * 360 / 14 + (7 if i % 2 else 0))
        r = 54 if i % 2 == 0 else 34
        blob.append((c + math.cos(a) * r, c + math.sin(a) * r))
    d.add(k.poly(blob, fill='#C8372D', opacity=0.9, stroke='#7E1A12', stroke_width=2, stroke_linejoin='round'))
    d.add(k.circle(c, c, 26, fill='#E8604C'))
    for i, (a, r, s) in enumerate([(20, 66, 6), (95, 70, 5), (160, 64, 7), (230, 72, 5), (300, 66, 6)]):
        ang = math.radians(a)
        d.add(k.circle(c + math.cos(ang) * r, c + math.sin(ang) * r, s, fill='#C8372D'))
    for i in range(8):
        ang = math.radians(i * 45 + 22)
        d.add(k.path('M%s %s L%s %s' % (k.fmt(c + math.cos(ang) * 12), k.fmt(c + math.sin(ang) * 12),
                                        k.fmt(c + math.cos(ang) * 30), k.fmt(c + math.sin(ang) * 30)),
                     stroke='#FFF3DA', stroke_width=4, stroke_linecap='round'))
    return d


def spark():
    d = doc('spark', 24, 24)
    d.add(k.circle(12, 12, 11, fill=d.radial([(0, '#FFFFFF'), (0.35, P['gold_light']), (1, P['gold'], 0)])))
    return d


# ---- throw pad ---------------------------------------------------------------------------------

def pad_mat():
    w, h = 560, 400
    d = doc('mat', w, h)
    d.add(k.rect(6, 10, w - 10, h - 12, 34, fill='#1E0E04', opacity=0.45, filter=d.blur(4)))
    d.add(k.rect(2, 2, w - 8, h - 10, 34, fill=d.linear([(0, '#9B6235'), (1, P['walnut_dark'])], 0, 0, 0.3, 1),
                 filter=d.texture(seed=31, amount=0.12)))
    d.add(k.rect(2, 2, w - 8, h - 10, 34, fill='none', stroke=P['gold'], stroke_width=2, opacity=0.6))
    d.add(k.rect(20, 20, w - 44, h - 46, 22, fill=weave(d, 12), filter=d.texture(seed=32, amount=0.14)))
    d.add(k.rect(20, 20, w - 44, h - 46, 22,
                 fill=d.radial([(0, '#FFF4D6', 0.22), (0.7, '#FFF4D6', 0), (1, '#2A1506', 0.4)], 0.45, 0.4, 0.7)))
    d.add(k.rect(20, 20, w - 44, h - 46, 22, fill='none', stroke='#3A1E08', stroke_width=3, opacity=0.7))
    return d


def throw_button(pressed):
    d = doc('throw%s' % ('_dn' if pressed else ''), 128, 128)
    off = 3 if pressed else 0
    if not pressed:
        d.add(k.circle(66, 68, 54, fill='#1E0E04', opacity=0.45, filter=d.blur(4)))
    d.add(k.circle(64, 62 + off, 54, fill=P['gold_dark']))
    d.add(k.circle(64, 62 + off, 50, fill=d.radial([(0, '#F07A62' if not pressed else '#C8452E'),
                                                    (1, '#8E1E12')], 0.35, 0.3, 0.8)))
    d.add(k.circle(64, 62 + off, 43, fill='none', stroke=P['gold'], stroke_width=1.6, opacity=0.8))
    # Only stick 0 carries a mark (the back-do seal); the other flat face is bare.
    sticks = [mini_stick(44 + i * 13, 62 + off, i % 2 == 0, marked=i == 0, angle=-14 + i * 9, length=54,
                         crosses=False) for i in range(4)]
    d.add(k.translate(0, 0, sticks))
    if not pressed:
        d.add(k.ellipse(48, 34, 22, 9, fill='#FFFFFF', opacity=0.22, transform='rotate(-20 48 34)'))
    return d


# ---- in-game menu --------------------------------------------------------------------------------

def menu_plate(pressed):
    d = doc('mbtn%s' % ('_dn' if pressed else ''), 72, 72)
    off = 2 if pressed else 0
    if not pressed:
        d.add(k.circle(37, 39, 31, fill='#1E0E04', opacity=0.45, filter=d.blur(2.5)))
    d.add(k.circle(36, 35 + off, 31, fill=d.linear([(0, '#F2D68A'), (1, P['gold_dark'])], 0, 0, 0, 1)))
    d.add(k.circle(36, 35 + off, 27.5, fill=d.radial([(0, '#A56A3A' if not pressed else '#7A4A22'),
                                                      (1, P['walnut_dark'])], 0.35, 0.3, 0.8)))
    if not pressed:
        d.add(k.ellipse(28, 22, 14, 6, fill='#FFFFFF', opacity=0.16, transform='rotate(-20 28 22)'))
    return d


def menu_icon(kind):
    d = doc('icon_' + kind, 40, 40)
    col = '#FFF3DA'
    off = kind.endswith('_off')
    if off:
        col = '#B8A890'
    g = []
    if kind == 'menu':
        for y in (11, 20, 29):
            g.append(k.path('M9 %d H31' % y, stroke=col, stroke_width=4.5, stroke_linecap='round'))
    elif kind == 'continue':
        g.append(k.path('M13 8 L32 20 L13 32 Z', fill=col, stroke=col, stroke_width=3, stroke_linejoin='round'))
    elif kind == 'quit':
        g.append(k.path('M22 7 H10 V33 H22', fill='none', stroke=col, stroke_width=3.5, stroke_linejoin='round',
                        stroke_linecap='round'))
        g.append(k.path('M17 20 H33 M27 14 L33 20 L27 26', fill='none', stroke=col, stroke_width=3.5,
                        stroke_linecap='round', stroke_linejoin='round'))
    elif kind.startswith('music'):
        g.append(k.path('M16 28 V9 L31 6 V25', fill='none', stroke=col, stroke_width=3.2, stroke_linejoin='round'))
        g.append(k.ellipse(12.5, 28.5, 5, 4, fill=col))
        g.append(k.ellipse(27.5, 25.5, 5, 4, fill=col))
    elif kind.startswith('sfx'):
        g.append(k.path('M7 15 H13 L21 8 V32 L13 25 H7 Z', fill=col, stroke=col, stroke_width=1.5,
                        stroke_linejoin='round'))
        if not off:
            g.append(k.path('M25 14 Q29 20 25 26 M29 10 Q36 20 29 30', fill='none', stroke=col, stroke_width=2.8,
                            stroke_linecap='round'))
    if off:
        g.append(k.path('M7 33 L33 7', stroke='#2A1A10', stroke_width=6.5, stroke_linecap='round'))
        g.append(k.path('M7 33 L33 7', stroke='#E8604C', stroke_width=3.5, stroke_linecap='round'))
    d.add(k.group(g))
    return d


# ---- result dialog ----------------------------------------------------------------------------------

def result_frame():
    d = doc('rframe', 160, 160)
    d.add(k.rect(6, 10, 150, 146, 30, fill='#1E0E04', opacity=0.5, filter=d.blur(3.5)))
    d.add(k.rect(2, 2, 152, 150, 30, fill=d.linear([(0, '#A56A3A'), (1, P['walnut_dark'])], 0, 0, 0.2, 1),
                 filter=d.texture(seed=41, amount=0.12)))
    d.add(k.rect(14, 14, 128, 126, 20, fill=d.linear([(0, '#FFF9EC'), (1, '#F0DAB0')], 0, 0, 0, 1),
                 filter=d.texture(seed=42, amount=0.09)))
    d.add(k.rect(20, 20, 116, 114, 15, fill='none', stroke='#C9A46A', stroke_width=1.4))
    for (x, y, rot) in ((8, 8, 0), (148, 8, 90), (148, 146, 180), (8, 146, 270)):  # gold corner brackets
        d.add(k.translate(x, y, [k.path('M0 22 V6 Q0 0 6 0 H22', fill='none', stroke=P['gold'], stroke_width=4,
                                        stroke_linecap='round'),
                                 k.circle(7, 7, 2.5, fill=P['gold_light'])], rotate=rot))
    return d


def result_ribbon():
    w, h = 420, 96
    d = doc('ribbon', w, h)
    dark = '#6E1A10'
    d.add(k.path('M6 34 L60 34 L60 84 L6 84 L24 59 Z', fill=dark))
    d.add(k.path('M%d 34 L%d 34 L%d 84 L%d 84 L%d 59 Z' % (w - 6, w - 60, w - 60, w - 6, w - 24), fill=dark))
    d.add(k.rect(40, 14, w - 80, 62, 6, fill='#1E0E04', opacity=0.4, filter=d.blur(3)))
    d.add(k.rect(40, 10, w - 80, 62, 6, fill=d.linear([(0, '#E0533A'), (1, '#A82A1A')], 0, 0, 0, 1)))
    d.add(k.rect(40, 16, w - 80, 3, 0, fill=P['gold'], opacity=0.9))
    d.add(k.rect(40, 63, w - 80, 3, 0, fill=P['gold'], opacity=0.9))
    return d


def result_row():
    d = doc('row', 96, 56)
    d.add(k.rect(2, 4, 92, 50, 16, fill='#1E0E04', opacity=0.25, filter=d.blur(1.6)))
    d.add(k.rect(2, 2, 92, 50, 16, fill='#B08E5E'))
    d.add(k.rect(4, 4, 88, 46, 14, fill=d.linear([(0, '#FFFDF6'), (1, '#F3E3C2')], 0, 0, 0, 1)))
    return d


# ---- numerals (ImageLabel) ----------------------------------------------------------------------------

def numerals():
    cw, ch = 28, 40
    d = k.Doc(cw * 10, ch, 'numerals')
    for i in range(10):
        d.add(k.text(i * cw + cw / 2, 32, str(i), 34, family=k.FONT_ROUND, weight='800', fill='#FFF6DA',
                     stroke='#3A2410', stroke_width=5))
    return d


def generate(out_dir):
    a = k.Atlas('sprites/game@2x.png', 'sprites/game.xml', width=1024)
    a.add('game/station_base.png', station_base())
    a.add('game/station_corner.png', station_corner())
    a.add('game/station_end.png', station_end())
    a.add('game/start.png', start_arrow())
    a.add('game/home.png', home_gate())
    for s in range(5):
        a.add('game/mal/style%d.png' % s, piece(s, False))
        a.add('game/mal/style%d_home.png' % s, piece(s, True))
    for s in range(4):
        a.add('game/tag/bg%d.png' % s, tag_bg(s))
    for i in range(8):
        a.add('game/tag/seat%d.png' % i, seat_badge(i))
    a.add('game/tag/ai.png', ai_plate())
    for i in range(4):
        a.add('game/rank/rank%d.png' % i, rank_badge(i))
    for t in range(7):
        a.add('game/throw/type%d.png' % t, throw_icon(t))
    for n in range(10):
        a.add('game/throw/count%d.png' % n, count_badge(n))
    a.add('game/choice/ring.png', ring('ring', P['gold'], '#5A3A04'))
    a.add('game/choice/ring_home.png', ring('ringh', '#3FAF7E', P['jade_dark'], k.group([
        k.path('M34 47 L48 34 L62 47 M38 44 V60 H58 V44', fill='none', stroke=P['jade_dark'], stroke_width=7,
               stroke_linecap='round', stroke_linejoin='round'),
        k.path('M34 47 L48 34 L62 47 M38 44 V60 H58 V44', fill='none', stroke='#FFFFFF', stroke_width=3.5,
               stroke_linecap='round', stroke_linejoin='round')])))
    a.add('game/choice/select.png', select_ring())
    a.add('game/choice/new.png', new_piece_button())
    a.add('game/choice/cancel.png', cancel_button())
    a.add('game/choice/label.png', label_plate())
    a.add('game/choice/focus.png', focus_ring())
    a.add('game/choice/type.png', type_plate())
    a.add('game/fx/goal.png', goal_fx())
    a.add('game/fx/capture.png', capture_fx())
    a.add('game/fx/spark.png', spark())
    a.add('game/pad/mat.png', pad_mat())
    a.add('game/pad/throw.png', throw_button(False))
    a.add('game/pad/throw_dn.png', throw_button(True))
    a.add('game/menu/button.png', menu_plate(False))
    a.add('game/menu/button_dn.png', menu_plate(True))
    for kind in ('menu', 'continue', 'quit', 'music_on', 'music_off', 'sfx_on', 'sfx_off'):
        a.add('game/menu/icon_%s.png' % kind, menu_icon(kind))
    a.add('game/result/frame.png', result_frame())
    a.add('game/result/ribbon.png', result_ribbon())
    a.add('game/result/row.png', result_row())
    a.write(out_dir)
    k.write_image(out_dir, 'sprites/numerals@2x.png', numerals())


if __name__ == '__main__':
    generate(sys.argv[1] if len(sys.argv) > 1 else '/tmp/quorvel-art')
