"""The six characters: zodiac animals in hanbok, head and shoulders.

Writes "sprites/chars@2x.png" + "sprites/chars.xml" with "chars/char0.png"
... "chars/char5.png" (128 x 128 points) by characterType: 0 tiger, 1 rabbit,
2 ox, 3 rooster, 4 pig, 5 dragon. Each has its own silhouette (ears, horns,
comb) and colour, so they read apart at 64 px; outlines are a darker tone of
the fur, never black.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
import svgkit as k  # noqa: E402

HX, HY, HR = 64, 56, 33  # head centre and radius

CHARS = [
    # fur, fur dark, muzzle, jeogori, jeogori dark, ribbon
    dict(kind='tiger', fur='#F29A3A', dark='#9A4E10', muzzle='#FFF4E2', coat='#C8372D', coat_dark='#7E1A12',
         tie='#F2B61F'),
    dict(kind='rabbit', fur='#FBF7EF', dark='#A89A8C', muzzle='#FFFFFF', coat='#F08AA8', coat_dark='#A84A68',
         tie='#5A74B8'),
    dict(kind='ox', fur='#9A6A40', dark='#4E2E12', muzzle='#F2D6B0', coat='#2B4C9B', coat_dark='#152A5C',
         tie='#E8604C'),
    dict(kind='rooster', fur='#FFF8EA', dark='#B09A7A', muzzle='#FFF8EA', coat='#F2B61F', coat_dark='#9A6A06',
         tie='#C8372D'),
    dict(kind='pig', fur='#F6B2B8', dark='#B0606A', muzzle='#F99AA6', coat='#2E8A62', coat_dark='#17503A',
         tie='#F2B61F'),
    dict(kind='dragon', fur='#6CC79A', dark='#1F6A48', muzzle='#D8F4E2', coat='#E9B341', coat_dark='#8A5A10',
         tie='#C8372D'),
]


def body(d, c):
    """The jeogori: shoulders, the white collar band and the ribbon tie."""
    coat = d.linear([(0, k.lighten(c['coat'], 0.18)), (1, c['coat_dark'])], 0, 0, 0.3, 1)
    out = [k.path('M18 128 Q18 98 44 90 L84 90 Q110 98 110 128 Z', fill=coat, stroke=c['coat_dark'],
                  stroke_width=2),
           # sleeves' stripes (saekdong) on the shoulders
           k.path('M22 112 Q24 100 34 95', fill='none', stroke='#FFFFFF', stroke_width=3, opacity=0.5),
           k.path('M106 112 Q104 100 94 95', fill='none', stroke='#FFFFFF', stroke_width=3, opacity=0.5),
           # the collar: a white band crossing left over right
           k.path('M50 90 L70 118 L78 112 L60 90 Z', fill='#FFFDF6', stroke='#C9B89A', stroke_width=1),
           k.path('M78 90 L62 114 L56 108 L68 90 Z', fill='#FFFDF6', stroke='#C9B89A', stroke_width=1),
           # ribbon (goreum)
           k.path('M70 116 Q84 114 88 122 Q80 121 72 119 Z', fill=c['tie']),
           k.path('M72 118 L66 128 L71 128 L76 119 Z', fill=c['tie']),
           k.path('M74 118 L82 128 L87 128 L77 118 Z', fill=k.darken(c['tie'], 0.15)),
           k.circle(73, 117, 3.5, fill=k.darken(c['tie'], 0.2))]
    return out


def face(d, c, eye_y=56, eye_dx=12, cheeks=True, mouth=True):
    out = []
    for sx in (-1, 1):
        out.append(k.ellipse(HX + sx * eye_dx, eye_y, 4.6, 5.6, fill='#2A1A10'))
        out.append(k.circle(HX + sx * eye_dx + 1.6, eye_y - 2, 1.7, fill='#FFFFFF'))
        if cheeks:
            out.append(k.ellipse(HX + sx * 20, eye_y + 10, 6, 3.6, fill='#F0607A', opacity=0.35))
    if mouth:
        out.append(k.path('M%s %s q4 4 8 0 q4 4 8 0' % (k.fmt(HX - 8), k.fmt(eye_y + 13)), fill='none',
                          stroke='#5A2A1A', stroke_width=2, stroke_linecap='round'))
    return out


def head(d, c, rx=HR, ry=HR - 2, cy=HY):
    fur = d.radial([(0, k.lighten(c['fur'], 0.25)), (1, c['fur'])], 0.38, 0.3, 0.8)
    return k.ellipse(HX, cy, rx, ry, fill=fur, stroke=c['dark'], stroke_width=2.4)


def tiger(d, c):
    g = []
    for sx in (-1, 1):  # round ears
        g.append(k.circle(HX + sx * 24, 30, 11, fill=c['fur'], stroke=c['dark'], stroke_width=2.4))
        g.append(k.circle(HX + sx * 24, 31, 6, fill='#5A2A0A'))
    g.append(head(d, c))
    for dx, w in ((-9, 2.8), (0, 3.4), (9, 2.8)):  # forehead stripes
        g.append(k.path('M%s 27 L%s 37' % (k.fmt(HX + dx), k.fmt(HX + dx * 0.8)), stroke='#3A1A06',
                        stroke_width=w, stroke_linecap='round'))
    for sx in (-1, 1):  # cheek stripes
        g.append(k.path('M%s 58 L%s 60 M%s 66 L%s 67' % (k.fmt(HX + sx * 33), k.fmt(HX + sx * 24),
                                                        k.fmt(HX + sx * 32), k.fmt(HX + sx * 24)),
                        stroke='#3A1A06', stroke_width=2.6, stroke_linecap='round'))
    g.append(k.ellipse(HX, 70, 15, 10, fill=c['muzzle']))
    g.append(k.path('M60 64 L68 64 L64 69 Z', fill='#5A2A1A', stroke='#5A2A1A', stroke_width=1.5,
                    stroke_linejoin='round'))
    g.extend(face(d, c, eye_y=54, mouth=False))
    g.append(k.path('M58 72 q3 3 6 0 q3 3 6 0', fill='none', stroke='#5A2A1A', stroke_width=1.8,
                    stroke_linecap='round'))
    return g


def rabbit(d, c):
    g = []
    for sx, tilt in ((-1, -10), (1, 14)):  # long ears, one bent a little
        g.append(k.translate(HX + sx * 13, 36, [
            k.ellipse(0, -14, 8.5, 18.5, fill=c['fur'], stroke=c['dark'], stroke_width=2.4),
            k.ellipse(0, -13, 4.2, 13, fill='#F6A6BA')], rotate=tilt))
    g.append(head(d, c, cy=HY + 2))
    g.append(k.ellipse(HX, 72, 10, 7, fill=c['muzzle'], opacity=0.9))
    g.append(k.path('M61 67 L67 67 L64 70.5 Z', fill='#E86A8A'))
    g.extend(face(d, c, eye_y=58, mouth=False))
    g.append(k.path('M64 71 V74 M58 74 q3 3 6 0 q3 3 6 0', fill='none', stroke='#8A4A5A', stroke_width=1.8,
                    stroke_linecap='round'))
    return g


def ox(d, c):
    g = []
    for sx in (-1, 1):  # horns and side ears
        g.append(k.path('M%s 34 Q%s 14 %s 12 Q%s 22 %s 38 Z' % (
            k.fmt(HX + sx * 18), k.fmt(HX + sx * 34), k.fmt(HX + sx * 40), k.fmt(HX + sx * 33),
            k.fmt(HX + sx * 26)), fill='#FFF1D0', stroke='#9A7A4A', stroke_width=2))
        g.append(k.ellipse(HX + sx * 36, 46, 10, 6, fill=c['fur'], stroke=c['dark'], stroke_width=2.2,
                           transform='rotate(%d %s 46)' % (sx * 20, k.fmt(HX + sx * 36))))
    g.append(head(d, c, rx=31, ry=32))
    g.append(k.path('M54 28 Q64 36 74 28 Q70 40 64 40 Q58 40 54 28 Z', fill='#FFFFFF', opacity=0.85))
    g.append(k.ellipse(HX, 72, 21, 13, fill=c['muzzle'], stroke=c['dark'], stroke_width=1.6))
    g.append(k.ellipse(HX - 8, 72, 3, 4, fill='#6E4A2A'))
    g.append(k.ellipse(HX + 8, 72, 3, 4, fill='#6E4A2A'))
    g.extend(face(d, c, eye_y=52, eye_dx=13, mouth=False))
    return g


def rooster(d, c):
    g = []
    comb = 'M50 30 Q48 14 58 18 Q60 6 68 14 Q76 6 78 20 Q88 18 82 32 Z'
    g.append(k.path(comb, fill='#D8302A', stroke='#8A1A12', stroke_width=2, stroke_linejoin='round'))
    g.append(head(d, c, rx=30, ry=32))
    g.append(k.path('M56 62 L72 62 L64 74 Z', fill='#F2B61F', stroke='#A8700A', stroke_width=1.8,
                    stroke_linejoin='round'))
    g.append(k.path('M60 73 Q60 84 64 86 Q68 84 68 73 Z', fill='#D8302A', stroke='#8A1A12', stroke_width=1.5))
    g.extend(face(d, c, eye_y=52, eye_dx=13, mouth=False))
    for sx in (-1, 1):  # a few feathers at the cheeks
        g.append(k.path('M%s 70 q%s 4 %s 10' % (k.fmt(HX + sx * 28), k.fmt(sx * 6), k.fmt(sx * 4)), fill='none',
                        stroke=c['dark'], stroke_width=2, stroke_linecap='round'))
    return g


def pig(d, c):
    g = []
    for sx in (-1, 1):  # floppy triangular ears
        g.append(k.path('M%s 34 L%s 16 L%s 40 Z' % (k.fmt(HX + sx * 12), k.fmt(HX + sx * 34),
                                                    k.fmt(HX + sx * 32)),
                        fill=c['fur'], stroke=c['dark'], stroke_width=2.4, stroke_linejoin='round'))
        g.append(k.path('M%s 33 L%s 22 L%s 37 Z' % (k.fmt(HX + sx * 17), k.fmt(HX + sx * 30),
                                                    k.fmt(HX + sx * 29)), fill='#E8808E'))
    g.append(head(d, c, rx=34, ry=31, cy=HY + 2))
    g.append(k.ellipse(HX, 70, 14, 10, fill=c['muzzle'], stroke=c['dark'], stroke_width=2))
    g.append(k.ellipse(HX - 5, 70, 2.6, 4, fill='#8A3A46'))
    g.append(k.ellipse(HX + 5, 70, 2.6, 4, fill='#8A3A46'))
    g.extend(face(d, c, eye_y=54, eye_dx=14, mouth=False))
    return g


def dragon(d, c):
    g = []
    for sx in (-1, 1):  # antler horns and a flowing mane
        g.append(k.path('M%s 32 L%s 10 M%s 18 L%s 12' % (k.fmt(HX + sx * 14), k.fmt(HX + sx * 22),
                                                         k.fmt(HX + sx * 19), k.fmt(HX + sx * 29)),
                        fill='none', stroke='#C88A1A', stroke_width=5, stroke_linecap='round'))
        g.append(k.path('M%s 32 L%s 10 M%s 18 L%s 12' % (k.fmt(HX + sx * 14), k.fmt(HX + sx * 22),
                                                         k.fmt(HX + sx * 19), k.fmt(HX + sx * 29)),
                        fill='none', stroke='#FFD96A', stroke_width=2.4, stroke_linecap='round'))
        g.append(k.path('M%s 40 Q%s 50 %s 64 Q%s 62 %s 52 Z' % (k.fmt(HX + sx * 28), k.fmt(HX + sx * 44),
                                                               k.fmt(HX + sx * 38), k.fmt(HX + sx * 32),
                                                               k.fmt(HX + sx * 30)), fill='#2E8A62'))
    g.append(head(d, c, rx=31, ry=32))
    g.append(k.path('M56 30 L60 24 L64 30 L68 24 L72 30', fill='none', stroke=c['dark'], stroke_width=2,
                    stroke_linejoin='round'))
    g.append(k.path('M47 72 Q47 62 64 62 Q81 62 81 72 Q81 80 64 80 Q47 80 47 72 Z', fill=c['muzzle'],
                    stroke=c['dark'], stroke_width=1.6))
    for sx in (-1, 1):  # curled nostrils, a dragon's, not a snout
        g.append(k.path('M%s 68 q%s -4 %s -1' % (k.fmt(HX + sx * 4), k.fmt(sx * 3), k.fmt(sx * 6)), fill='none',
                        stroke=c['dark'], stroke_width=2, stroke_linecap='round'))
    for sx in (-1, 1):  # whiskers
        g.append(k.path('M%s 72 Q%s 72 %s 82' % (k.fmt(HX + sx * 14), k.fmt(HX + sx * 30), k.fmt(HX + sx * 34)),
                        fill='none', stroke='#C88A1A', stroke_width=2.2, stroke_linecap='round'))
    g.extend(face(d, c, eye_y=52, eye_dx=13, mouth=False))
    g.append(k.path('M55 74 q9 5 18 0', fill='#FFFFFF', stroke=c['dark'], stroke_width=1.8, stroke_linecap='round'))
    g.append(k.path('M58 75.2 L59.5 77.5 L61 76.3 M67 76.3 L68.5 77.5 L70 75.2', fill='none', stroke=c['dark'],
                    stroke_width=1))
    return g


DRAW = {'tiger': tiger, 'rabbit': rabbit, 'ox': ox, 'rooster': rooster, 'pig': pig, 'dragon': dragon}


def character(i):
    c = CHARS[i]
    d = k.new_doc(128, 128, 'chars/char%d.png' % i)
    parts = body(d, c) + DRAW[c['kind']](d, c)
    d.add(k.group(parts, filter=d.shadow(dx=1.5, dy=2.5, blur=2.2, opacity=0.35)))
    return d


def generate(out_dir):
    a = k.Atlas('sprites/chars@2x.png', 'sprites/chars.xml', width=400)
    for i in range(6):
        a.add('chars/char%d.png' % i, character(i))
    a.write(out_dir)


if __name__ == '__main__':
    generate(sys.argv[1] if len(sys.argv) > 1 else '/tmp/quorvel-art')
