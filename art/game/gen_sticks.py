"""The seven stick-throw sheets of the throw pad.

Each throw result has its own sheet, its own texture file
"sprites/yut<type>@2x.png" (1024 x 1024 points, 4 x 4 frames of 256) with a
one-entry atlas list "sprites/yut<type>.xml" naming it "game/yut/throw<type>.png"
at (0, 0). Frames 0-11: the four sticks leave the hand, rise, spin about their
length and in the plane, and fall; 12-14: bounce and settle; 15: at rest, the
result readable (flat faces up for the counted sticks, the back-do stick's red
seal up on a BackDo, one stick off the mat on a Nack).
"""
import concurrent.futures
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
import svgkit as k  # noqa: E402

FRAME = 256
L, W = 172.0, 30.0  # stick length and width at rest, points

# flat faces up per throw type; the back-do stick is stick 0
FLAT_UP = {
    0: [True, False, True, False],   # Nack: whatever, one stick leaves the mat
    1: [True, False, False, False],  # BackDo: only the marked stick flat up
    2: [False, True, False, False],  # Do: one plain stick flat up
    3: [False, True, True, False],   # Gae
    4: [True, True, False, True],    # Gul (the marked stick may show: it only matters alone)
    5: [True, True, True, True],     # Yut
    6: [False, False, False, False],  # Mo
}


def stick_defs(d):
    """Shared paints of the sticks."""
    p = {}
    p['flat'] = d.linear([(0, '#F8E7C0'), (0.5, '#EFD6A2'), (1, '#E0BF86')], 0, 0, 1, 0)
    p['round'] = d.linear([(0, '#6E4A26'), (0.2, '#B08252'), (0.38, '#D2AA72'), (0.6, '#A87A48'),
                           (1, '#5E3E1E')], 0, 0, 1, 0)
    p['edge'] = d.linear([(0, '#B48A52'), (1, '#8A6232')], 0, 0, 1, 0)
    p['blur'] = [d.blur(s) for s in (1.6, 2.6, 3.8, 5.0)]
    return p


def stick_shape(face, marked, wf, p, seed):
    """One stick centred at 0,0 along y; wf = apparent width factor (roll)."""
    w = W * max(0.16, wf)
    hw, hl = w / 2, L / 2
    r = min(hw, 13)
    out = []
    if face == 'flat':
        out.append(k.rect(-hw, -hl, w, L, r, fill=p['flat'], stroke='#A57C46', stroke_width=1.2))
        rnd = random.Random(seed)
        for i in range(3):  # grain
            x = -hw * 0.6 + i * hw * 0.6 + rnd.uniform(-1.5, 1.5)
            out.append(k.path('M%s %s C%s %s %s %s %s %s' % (
                k.fmt(x), k.fmt(-hl + 10), k.fmt(x + 2 * wf), k.fmt(-hl / 3), k.fmt(x - 2 * wf), k.fmt(hl / 3),
                k.fmt(x), k.fmt(hl - 10)), fill='none', stroke='#C9A46A', stroke_width=0.9, opacity=0.7))
        if wf > 0.45:
            # the three ink crosses of the flat face
            for yy in (-hl * 0.55, 0, hl * 0.55):
                s = 5.5 * wf
                out.append(k.path('M%s %s L%s %s M%s %s L%s %s' % (
                    k.fmt(-s), k.fmt(yy - 5.5), k.fmt(s), k.fmt(yy + 5.5), k.fmt(s), k.fmt(yy - 5.5), k.fmt(-s),
                    k.fmt(yy + 5.5)), fill='none', stroke='#3A2412', stroke_width=2.4, stroke_linecap='round'))
            if marked:
                # the back-do mark: a red seal over the middle cross
                out.append(k.ellipse(0, 0, 12.5 * wf, 12.5, fill='#C8372D', stroke='#7E1A12', stroke_width=1.2))
                out.append(k.translate(0, 0, [k.text(0, 6, '빽', 15, family=k.FONT_BRUSH, weight='normal',
                                                     fill='#FFF3DC')], scale=(wf, 1)))
    else:
        out.append(k.rect(-hw, -hl, w, L, r, fill=p['round'], stroke='#4E2E12', stroke_width=1.2))
        out.append(k.rect(-hw * 0.45, -hl + 8, w * 0.22, L - 16, 3, fill='#F2D7A4', opacity=0.35))
        rnd = random.Random(seed + 7)
        for i in range(5):  # birch-bark lenticels: short dark dashes across the round
            yy = -hl + 18 + i * (L - 36) / 4 + rnd.uniform(-6, 6)
            out.append(k.rect(-hw * 0.55 + rnd.uniform(-2, 2), yy, w * 0.5, 1.8, 0.9, fill='#5A3A1C',
                              opacity=0.45))
    # end grain caps
    out.append(k.rect(-hw, -hl, w, 5, r * 0.6, fill='#000000', opacity=0.10))
    return out


def ease_out(t):
    return 1 - (1 - t) ** 3


def plan(result, seed):
    """Start and rest poses of the four sticks, in frame coordinates."""
    rnd = random.Random(seed)
    sticks = []
    base_angle = rnd.uniform(-10, 10)
    for i in range(4):
        flat = FLAT_UP[result][i]
        x_rest = (i - 1.5) * 52 + rnd.uniform(-3, 3)
        y_rest = rnd.uniform(-7, 7)
        a_rest = base_angle + rnd.uniform(-4, 4)
        s = {'flat': flat, 'marked': i == 0, 'x1': x_rest, 'y1': y_rest, 'a1': a_rest,
             'x0': (i - 1.5) * 9, 'y0': 46, 'a0': base_angle + 40 + i * 6,
             'roll_turns': 2 + (i % 2) + (0.5 if not flat else 0), 'spin': rnd.choice([-1, 1]) * rnd.uniform(160, 260),
             'seed': seed * 10 + i}
        sticks.append(s)
    if result == 0:  # Nack: the last stick bounces off and flies out of view
        s = sticks[3]
        s['x1'], s['y1'], s['a1'] = 46, -50, 50
        s['spin'] = 320
        s['stray'] = True
        for other in sticks[:3]:  # the three that stay lie centred
            other['x1'] += 26
    return sticks


def height_at(t):
    """Height above the mat, 0..1: one throw arc landing at t=0.72, a small bounce, rest."""
    if t < 0.72:
        u = t / 0.72
        return 4 * u * (1 - u) * 1.0
    if t < 0.9:
        u = (t - 0.72) / 0.18
        return 4 * u * (1 - u) * 0.12
    return 0.0


def pose(s, t):
    m = ease_out(min(1.0, t / 0.86))
    x = s['x0'] + (s['x1'] - s['x0']) * m
    y = s['y0'] + (s['y1'] - s['y0']) * m
    a = s['a1'] + s['spin'] * (1 - m)
    roll_final = 0.0 if s['flat'] else math.pi
    roll = roll_final + 2 * math.pi * s['roll_turns'] * (1 - ease_out(min(1.0, t / 0.8)))
    h = height_at(t)
    if s.get('stray') and t > 0.4:
        h += (t - 0.4) * 3.0  # keeps rising instead of landing
    return x, y, a, roll, h


def opacity_at(s, t):
    """The stray stick of a Nack fades as it leaves; the others stay."""
    if not s.get('stray'):
        return 1.0
    return max(0.0, min(1.0, 1 - (t - 0.42) / 0.24))


def draw_stick(s, t, p, ghost=False):
    x, y, a, roll, h = pose(s, t)
    c = math.cos(roll)
    face = 'flat' if c >= 0 else 'round'
    wf = abs(c)
    scale = 0.9 + 0.28 * h
    body = stick_shape(face, s['marked'], wf, p, s['seed'])
    if wf < 0.5:  # seen near edge-on: show the stick's side
        body.insert(0, k.rect(-W * 0.5 * (0.6 - wf), -L / 2, W * (0.6 - wf) + 1, L, 6, fill=p['edge'],
                              stroke='#5E3A18', stroke_width=1))
    return k.translate(x, y, body, rotate=a, scale=scale), (x, y, a, h, scale)


def draw_shadow(s, t, p):
    x, y, a, roll, h = pose(s, t)
    off = 5 + h * 34
    level = min(3, int(h * 4))
    return k.translate(x + off * 0.7, y + off, [k.rect(-W * 0.45, -L / 2, W * 0.9, L, 12, fill='#1E0E04')],
                       rotate=a, scale=1 + 0.15 * h) .replace('<g ', '<g opacity="%s" filter="%s" ' % (
                           k.fmt(0.42 - 0.22 * h), p['blur'][level]), 1)


# Half a frame less this margin is as far from the frame centre as any stick,
# shadow or trail may reach: the frame edge never cuts a stick.
FIT_HALF = FRAME / 2 - 10


def _reach(s, t):
    """Farthest |x| or |y| of a stick and its shadow at time t, frame points."""
    x, y, a, roll, h = pose(s, t)
    ra = math.radians(a)
    ca, sa = math.cos(ra), math.sin(ra)
    off = 5 + h * 34
    blur = 2 * (1.6, 2.6, 3.8, 5.0)[min(3, int(h * 4))]
    far = 0.0
    for cx, cy, sc, hw, pad in ((x, y, 0.9 + 0.28 * h, W / 2 + 1, 1.0),
                                (x + off * 0.7, y + off, 1 + 0.15 * h, W * 0.45, blur)):
        for dx in (-hw, hw):
            for dy in (-L / 2, L / 2):
                px = cx + sc * (dx * ca - dy * sa)
                py = cy + sc * (dx * sa + dy * ca)
                far = max(far, abs(px) + pad, abs(py) + pad)
    return far


def frame_fit(sticks, t):
    """Scale about the frame centre that keeps every visible stick of frame t
    (and its trail) inside the frame with margin; 1 where they fit already,
    so the resting frames keep their size."""
    far = 0.0
    for s in sticks:
        for tt in (t, max(0.0, t - 0.035)):
            if opacity_at(s, tt) > 0.02:
                far = max(far, _reach(s, tt))
    return min(1.0, FIT_HALF / far) if far > 0 else 1.0


def frame_fits(sticks):
    """frame_fit of the sixteen frames, with the zoom allowed to come back by
    at most 0.08 a frame (lowering only, so nothing gets cut): no jump in size
    when a Nack's stray stick leaves."""
    fits = [frame_fit(sticks, f / 15.0) for f in range(16)]
    for f in range(1, 16):
        fits[f] = min(fits[f], fits[f - 1] + 0.08)
    return fits


def sheet(result):
    d = k.Doc(FRAME * 4, FRAME * 4, 'yut%d' % result)
    p = stick_defs(d)
    sticks = plan(result, 1000 + result * 37)
    fits = frame_fits(sticks)
    for f in range(16):
        t = f / 15.0
        cx, cy = (f % 4) * FRAME, (f // 4) * FRAME
        items = []
        shadows = [draw_shadow(s, t, p) for s in sticks if opacity_at(s, t) > 0.3]
        items.extend(shadows)
        # faint trails while flying fast
        if 0 < f < 11:
            for s in sticks:
                if opacity_at(s, t) <= 0:
                    continue
                g, _ = draw_stick(s, max(0.0, t - 0.035), p)
                items.append(g.replace('<g ', '<g opacity="%s" ' % k.fmt(0.22 * opacity_at(s, t)), 1))
        # draw lower sticks first: higher (closer) ones on top
        order = sorted(range(4), key=lambda i: pose(sticks[i], t)[4])
        for i in order:
            op = opacity_at(sticks[i], t)
            if op <= 0:
                continue
            g, _ = draw_stick(sticks[i], t, p)
            items.append(g if op >= 1 else g.replace('<g ', '<g opacity="%s" ' % k.fmt(op), 1))
        if result == 0 and 6 <= f <= 12:
            # a small puff where the stray stick bounced off
            items.append(k.circle(52, -52, 8 + (f - 6) * 4, fill='#FFF3DA', opacity=0.5 - (f - 6) * 0.07))
        body = k.translate(0, 0, items, scale=fits[f])
        d.add('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%d %d %d %d" overflow="hidden">%s</svg>' % (
            cx, cy, FRAME, FRAME, -FRAME // 2, -FRAME // 2, FRAME, FRAME, body))
    return d


def one(out_dir, r):
    tex = 'sprites/yut%d@2x.png' % r
    k.write_image(out_dir, tex, sheet(r))
    k.write_file(out_dir, 'sprites/yut%d.xml' % r,
                 k.atlas_list_xml(tex, '', [('game/yut/throw%d.png' % r, 0, 0, FRAME * 4, FRAME * 4)]))


def generate(out_dir):
    # each sheet is one rsvg-convert run: render them side by side
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for f in [pool.submit(one, out_dir, r) for r in range(7)]:
            f.result()


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp/quorvel-art'
    generate(out)
