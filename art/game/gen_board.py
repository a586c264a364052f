"""The board: a straw mat on a red lacquer frame with the ink ring.

Writes "sprites/board@2x.png" and its list "sprites/board.xml" with the one
entry "game/board.png" (640 x 640 points). The ring's corners lie at +-270
from the centre, as game/malpos.xml places the stations; the station marks
themselves are separate images (gen_table.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
import svgkit as k  # noqa: E402

SIZE = 640
C = SIZE / 2
R = 270  # corner stations from the centre


def weave(d, size=14, base='#D6B574', light='#E9CD92', dark='#B08E4E'):
    """A straw-mat weave pattern (tile of two crossing strips)."""
    pid = d.uid('pt')
    h = size / 2
    tile = ''.join([
        k.rect(0, 0, size, size, fill=base),
        k.rect(0.6, 0.8, h - 1.2, size - 1.6, 2.4, fill=light, opacity=0.9),
        k.rect(h + 0.6, 0.8, h - 1.2, size - 1.6, 2.4, fill=dark, opacity=0.35),
        k.path('M0 %s H%s' % (k.fmt(h), k.fmt(size)), stroke=dark, stroke_width=0.6, opacity=0.5),
    ])
    d.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse" '
                  'patternTransform="rotate(0)">%s</pattern>' % (pid, k.fmt(size), k.fmt(size), tile))
    return 'url(#%s)' % pid


def board():
    d = k.new_doc(SIZE, SIZE, 'game/board.png')
    # red lacquer frame with a walnut edge and a top-left sheen
    d.add(k.rect(0, 0, SIZE, SIZE, 30, fill=k.PALETTE['walnut_deep']))
    d.add(k.rect(4, 4, SIZE - 8, SIZE - 8, 27,
                 fill=d.linear([(0, '#D2492F'), (0.5, '#A82A1A'), (1, '#7A1A10')], 0, 0, 1, 1)))
    d.add(k.rect(4, 4, SIZE - 8, SIZE - 8, 27, fill='none', stroke='#F0B05A', stroke_width=1.5, opacity=0.55))
    # gold cloud corners on the frame
    for (x, y, rot) in ((22, 22, 0), (SIZE - 22, 22, 90), (SIZE - 22, SIZE - 22, 180), (22, SIZE - 22, 270)):
        d.add(k.translate(x, y, [
            k.path('M0 10 Q0 0 10 0 M4 14 Q4 4 14 4', fill='none', stroke=k.PALETTE['gold'], stroke_width=2.2,
                   stroke_linecap='round')], rotate=rot))
    # the straw mat, with a soft inner shadow at its top-left edge
    m = 20
    d.add(k.rect(m, m, SIZE - 2 * m, SIZE - 2 * m, 14, fill=weave(d), filter=d.texture(seed=11, amount=0.16)))
    d.add(k.rect(m, m, SIZE - 2 * m, SIZE - 2 * m, 14,
                 fill=d.radial([(0, '#FFF4D6', 0.28), (0.7, '#FFF4D6', 0), (1, '#3A2208', 0.25)], 0.4, 0.38, 0.75)))
    d.add(k.rect(m, m, SIZE - 2 * m, SIZE - 2 * m, 14, fill='none', stroke='#5A3410', stroke_width=3, opacity=0.6))
    # the ink ring and both diagonals
    a, b = C - R, C + R
    ink = '#2A1A10'
    d.add(k.ink_line([(a, a), (b, a), (b, b), (a, b)], width=7, color=ink, seed=5, wobble=0.7, closed=True,
                     opacity=0.9))
    d.add(k.ink_line([(a, a), (b, b)], width=6, color=ink, seed=6, wobble=0.7, opacity=0.85))
    d.add(k.ink_line([(b, a), (a, b)], width=6, color=ink, seed=7, wobble=0.7, opacity=0.85))
    # a faint inner ring of dots along the outer path, like a drawn border
    d.add(k.rect(a - 18, a - 18, 2 * R + 36, 2 * R + 36, 20, fill='none', stroke=ink, stroke_width=1.4,
                 stroke_dasharray='2 7', opacity=0.45))
    return d


def generate(out_dir):
    atlas = k.Atlas('sprites/board@2x.png', 'sprites/board.xml', width=SIZE + 8, gap=4)
    atlas.add('game/board.png', board())
    atlas.write(out_dir)


if __name__ == '__main__':
    generate(sys.argv[1] if len(sys.argv) > 1 else '/tmp/quorvel-art')
