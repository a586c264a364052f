"""Shared kit of the art generators: palette, SVG helpers, rendering, atlases.

Sections
  1. palette and seat colours
  2. Doc: one image's SVG, with its own defs (gradients, filters) and ids
  3. drawing helpers (shapes, ink lines, text in the Nanum faces, hanji)
  4. rendering through rsvg-convert
  5. atlas packer: one SVG per atlas, rendered once, plus its atlas list

Units: every size and position here is in design pixels (points). An atlas
or image whose file name contains "@2x" is rendered at two pixels per point;
the engine gives such textures a density of 2, so atlas lists, texture
rectangles and layouts all stay in points.

Reproducible: no clocks, no randomness without a fixed seed, ids numbered in
drawing order. rsvg-convert writes the same bytes for the same SVG here.
"""
import math
import os
import random
import subprocess

# ---- 1. palette -----------------------------------------------------------------

PALETTE = {
    # the toolkit's materials
    'cream': '#FFF7E6', 'cream_dark': '#F0DAB0', 'hanji': '#F6E9CC', 'hanji_fibre': '#D9C39A',
    'walnut': '#7A4A22', 'walnut_light': '#9B6235', 'walnut_dark': '#4E2B12', 'walnut_deep': '#2F190A',
    'lacquer': '#B8301F', 'lacquer_light': '#EE6A55', 'lacquer_dark': '#6E1C12',
    'indigo': '#2B3A74', 'indigo_light': '#5A74B8', 'indigo_dark': '#18213F',
    'jade': '#2E7A58', 'jade_light': '#5FB58C', 'jade_dark': '#17402E',
    'gold': '#E9B341', 'gold_light': '#FFE58A', 'gold_dark': '#8A5A10',
    'ink': '#2A1E16', 'ink_soft': '#4A3A2E', 'shadow': '#2E1708',
    # obangsaek accents (blue, red, yellow, white, black)
    'o_blue': '#1F5AA6', 'o_red': '#C8372D', 'o_yellow': '#F2B61F', 'o_white': '#F7F3EA', 'o_black': '#25211E',
    'white': '#FFFFFF',
}


def _c(name_or_hex):
    return PALETTE.get(name_or_hex, name_or_hex)


# Four seat colours: red, blue, yellow and black differ in hue and strongly in
# lightness, so no pair collapses under red-green colour blindness (there is
# no red/green pair at all). Each seat also has an emblem.
SEATS = [
    {'key': 'red', 'light': '#E8604C', 'base': '#C2321F', 'dark': '#6E1A10', 'text': '#FFFFFF',
     'emblem': 'sun'},
    {'key': 'blue', 'light': '#5C8FD6', 'base': '#1F5AA6', 'dark': '#0F2E5C', 'text': '#FFFFFF',
     'emblem': 'wave'},
    {'key': 'yellow', 'light': '#FFD968', 'base': '#E9A91A', 'dark': '#7A5206', 'text': '#2A1E16',
     'emblem': 'flower'},
    {'key': 'black', 'light': '#6A625C', 'base': '#35302C', 'dark': '#141110', 'text': '#FFFFFF',
     'emblem': 'cloud'},
]

# The five piece styles, one per obangsaek colour, each with its own emblem.
PIECE_STYLES = [
    {'key': 'red', 'light': '#F07A62', 'base': '#C2321F', 'dark': '#641509', 'mark': '#FFE7C2', 'emblem': 'sun'},
    {'key': 'blue', 'light': '#6E9DE0', 'base': '#1F5AA6', 'dark': '#0C2750', 'mark': '#E3EEFF', 'emblem': 'wave'},
    {'key': 'yellow', 'light': '#FFE17A', 'base': '#E9A91A', 'dark': '#6E4704', 'mark': '#5A3A04', 'emblem': 'flower'},
    {'key': 'white', 'light': '#FFFFFF', 'base': '#E6DFD0', 'dark': '#8E8472', 'mark': '#4A3A2E', 'emblem': 'peaks'},
    {'key': 'black', 'light': '#6A625C', 'base': '#302B27', 'dark': '#0E0C0B', 'mark': '#F2D68A', 'emblem': 'moon'},
]

FONT_BODY = 'NanumGothic'
FONT_ROUND = 'NanumSquareRound'
FONT_TITLE = 'NanumMyeongjo'
FONT_BRUSH = 'Nanum Brush Script'
FONT_PEN = 'Nanum Pen Script'


def fmt(v):
    """Numbers in SVG: short, stable text (no '-0', no float noise)."""
    if isinstance(v, float):
        v = round(v, 3)
        if v == int(v):
            v = int(v)
    s = str(v)
    return '0' if s == '-0' else s


def mix(a, b, t):
    a, b = _c(a).lstrip('#'), _c(b).lstrip('#')
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return '#%02X%02X%02X' % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def lighten(c, t):
    return mix(c, '#FFFFFF', t)


def darken(c, t):
    return mix(c, '#000000', t)


# ---- 2. Doc -----------------------------------------------------------------------

class Doc:
    """One image: width and height in points, a body of SVG elements and the
    defs they use. Ids carry the doc's prefix, so several docs can be nested
    in one atlas SVG without clashes."""

    def __init__(self, w, h, prefix='i'):
        self.w, self.h = w, h
        self.prefix = prefix
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, kind):
        self._n += 1
        return '%s_%s%d' % (self.prefix, kind, self._n)

    def add(self, *elements):
        self.body.extend(e for e in elements if e)
        return self

    # gradients: stops are (offset 0..1, colour[, opacity])
    def _stops(self, stops):
        out = []
        for s in stops:
            op = '' if len(s) < 3 else ' stop-opacity="%s"' % fmt(s[2])
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(s[0]), _c(s[1]), op))
        return ''.join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid('lg')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, self._stops(stops)))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid('rg')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        f = ''
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
            gid, fmt(cx), fmt(cy), fmt(r), f, units, self._stops(stops)))
        return 'url(#%s)' % gid

    def shadow(self, dx=0, dy=3, blur=3, opacity=0.4, color=None):
        """A soft drop shadow under the element (light from the top left)."""
        fid = self.uid('sh')
        self.defs.append(
            '<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%" color-interpolation-filters="sRGB">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
            '<feOffset dx="%s" dy="%s" result="b"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="b" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>' % (
                fid, fmt(blur), fmt(dx), fmt(dy), _c(color or 'shadow'), fmt(opacity)))
        return 'url(#%s)' % fid

    def blur(self, sd):
        fid = self.uid('bl')
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, fmt(sd)))
        return 'url(#%s)' % fid

    def texture(self, seed=1, freq=0.9, amount=0.10, fibres=True, color='#5A3A12'):
        """Paper or cloth grain over the element: fractal noise (fixed seed)
        drawn only where the element is. `amount` is the grain's opacity."""
        fid = self.uid('tx')
        fx = '%s %s' % (fmt(freq * 0.12), fmt(freq)) if fibres else fmt(freq)
        self.defs.append(
            '<filter id="%s" x="0" y="0" width="100%%" height="100%%" color-interpolation-filters="sRGB">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="3" seed="%d" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -2.2 1.25"'
            ' result="a"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/><feComposite in2="a" operator="in" result="g"/>'
            '<feComposite in="g" in2="SourceAlpha" operator="in" result="gi"/>'
            '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gi"/></feMerge></filter>' % (
                fid, fx, seed, _c(color), fmt(amount)))
        return 'url(#%s)' % fid

    def clip(self, element):
        cid = self.uid('cp')
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, element))
        return 'url(#%s)' % cid

    def svg_inner(self):
        return '<defs>%s</defs>%s' % (''.join(self.defs), ''.join(self.body))

    def svg(self, scale=1):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>' % (
            fmt(self.w * scale), fmt(self.h * scale), fmt(self.w), fmt(self.h), self.svg_inner()))


# ---- 3. drawing helpers -----------------------------------------------------------

def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else _c(v) if isinstance(v, str) else v))
    return (' ' + ' '.join(out)) if out else ''


def rect(x, y, w, h, r=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(r),
                                                                      attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), attrs(**kw))


def path(d, **kw):
    return '<path d="%s"%s/>' % (d, attrs(**kw))


def poly(points, closed=True, **kw):
    d = 'M' + ' L'.join('%s %s' % (fmt(x), fmt(y)) for x, y in points) + (' Z' if closed else '')
    return path(d, **kw)


def group(children, **kw):
    return '<g%s>%s</g>' % (attrs(**kw), ''.join(c for c in children if c))


def translate(x, y, children, scale=None, rotate=None):
    t = 'translate(%s %s)' % (fmt(x), fmt(y))
    if rotate:
        t += ' rotate(%s)' % fmt(rotate)
    if scale is not None:
        t += ' scale(%s)' % (fmt(scale) if not isinstance(scale, tuple) else '%s %s' % (fmt(scale[0]), fmt(scale[1])))
    return group(children, transform=t)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def ink_line(points, width=3.0, color='ink', seed=1, wobble=0.6, closed=False, opacity=1.0):
    """A brush-ink stroke through the points: a slightly wobbling centre line
    (fixed seed) with round ends, for the board's lines and drawn outlines."""
    rnd = random.Random(seed)
    pts = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + ([points[0]] if closed else [])):
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / 18))
        for i in range(n):
            t = i / n
            pts.append((x0 + (x1 - x0) * t + rnd.uniform(-wobble, wobble),
                        y0 + (y1 - y0) * t + rnd.uniform(-wobble, wobble)))
    pts.append(points[0] if closed else points[-1])
    d = 'M%s %s' % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(1, len(pts)):
        mx, my = (pts[i - 1][0] + pts[i][0]) / 2, (pts[i - 1][1] + pts[i][1]) / 2
        d += ' Q%s %s %s %s' % (fmt(pts[i - 1][0]), fmt(pts[i - 1][1]), fmt(mx), fmt(my))
    d += ' L%s %s' % (fmt(pts[-1][0]), fmt(pts[-1][1]))
    return path(d, fill='none', stroke=color, stroke_width=width, stroke_linecap='round', stroke_linejoin='round',
                opacity=opacity if opacity < 1 else None)


def text(x, y, s, size, family=FONT_ROUND, weight='bold', fill='ink', anchor='middle', stroke=None,
         stroke_width=0, opacity=None, letter_spacing=None):
    """Text drawn with a Nanum face (fontconfig finds them once fonts-nanum and
    fonts-nanum-extra are installed). y is the baseline."""
    s = s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    st = ''
    if stroke:
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (_c(stroke),
                                                                                          fmt(stroke_width))
    return '<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" fill="%s"%s%s%s>' \
           '%s</text>' % (fmt(x), fmt(y), family, fmt(size), weight, anchor, _c(fill), st,
                          '' if opacity is None else ' opacity="%s"' % fmt(opacity),
                          '' if letter_spacing is None else ' letter-spacing="%s"' % fmt(letter_spacing), s)


def hanji(doc, x, y, w, h, r=0, base='hanji', seed=3, amount=0.12):
    """A hanji paper surface: warm cream with a faint top-left light and fibres."""
    fill = doc.linear([(0, lighten(base, 0.35)), (1, base)], 0, 0, 0.3, 1)
    return rect(x, y, w, h, r, fill=fill, filter=doc.texture(seed=seed, amount=amount))


def emblem(kind, cx, cy, r, fill, stroke=None, sw=0):
    """The seat and piece emblems, drawn inside a circle of radius r. Each has
    its own outline so no information depends on colour alone."""
    k = dict(fill=fill)
    if stroke:
        k.update(stroke=stroke, stroke_width=sw, stroke_linejoin='round')
    if kind == 'sun':
        rays = []
        for i in range(8):
            a = math.radians(i * 45)
            rays.append(poly([(cx + math.cos(a - 0.2) * r * 0.62, cy + math.sin(a - 0.2) * r * 0.62),
                              (cx + math.cos(a) * r, cy + math.sin(a) * r),
                              (cx + math.cos(a + 0.2) * r * 0.62, cy + math.sin(a + 0.2) * r * 0.62)], **k))
        return group(rays + [circle(cx, cy, r * 0.5, **k)])
    if kind == 'wave':
        s = r / 10.0
        d = ('M%s %s' % (fmt(cx - 10 * s), fmt(cy + 6 * s)) +
             ' C%s %s %s %s %s %s' % (fmt(cx - 10 * s), fmt(cy - 6 * s), fmt(cx + 2 * s), fmt(cy - 11 * s),
                                      fmt(cx + 9 * s), fmt(cy - 4 * s)) +
             ' C%s %s %s %s %s %s' % (fmt(cx + 3 * s), fmt(cy - 6 * s), fmt(cx - 1 * s), fmt(cy - 1 * s),
                                      fmt(cx + 3 * s), fmt(cy + 2 * s)) +
             ' C%s %s %s %s %s %s' % (fmt(cx + 6 * s), fmt(cy + 4 * s), fmt(cx + 9 * s), fmt(cy + 3 * s),
                                      fmt(cx + 10 * s), fmt(cy + 1 * s)) +
             ' L%s %s Z' % (fmt(cx + 10 * s), fmt(cy + 6 * s)))
        return path(d, **k)
    if kind == 'flower':
        petals = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            petals.append(circle(cx + math.cos(a) * r * 0.52, cy + math.sin(a) * r * 0.52, r * 0.42, **k))
        return group(petals + [circle(cx, cy, r * 0.22, fill='#FFF3C4' if fill != '#FFF3C4' else '#8A5A10')])
    if kind == 'cloud':
        s = r / 10.0
        d = ('M%s %s' % (fmt(cx - 9 * s), fmt(cy + 5 * s)) +
             ' A%s %s 0 0 1 %s %s' % (fmt(4 * s), fmt(4 * s), fmt(cx - 5 * s), fmt(cy - 2 * s)) +
             ' A%s %s 0 0 1 %s %s' % (fmt(5.5 * s), fmt(5.5 * s), fmt(cx + 5 * s), fmt(cy - 3 * s)) +
             ' A%s %s 0 0 1 %s %s Z' % (fmt(4.2 * s), fmt(4.2 * s), fmt(cx + 9 * s), fmt(cy + 5 * s)))
        return path(d, **k)
    if kind == 'peaks':
        s = r / 10.0
        # three mountain peaks over a ground line, the middle one highest
        d = ('M%s %s' % (fmt(cx - 10.5 * s), fmt(cy + 7 * s)) +
             ' L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % (
                 fmt(cx - 5.5 * s), fmt(cy - 2 * s), fmt(cx - 2.8 * s), fmt(cy + 1.5 * s),
                 fmt(cx + 1 * s), fmt(cy - 9 * s), fmt(cx + 5.5 * s), fmt(cy - 1 * s),
                 fmt(cx + 7 * s), fmt(cy - 3.5 * s), fmt(cx + 10.5 * s), fmt(cy + 7 * s)))
        return path(d, **k)
    if kind == 'crane':
        s = r / 10.0
        d = ('M%s %s' % (fmt(cx - 10 * s), fmt(cy - 2 * s)) +
             ' Q%s %s %s %s' % (fmt(cx - 3 * s), fmt(cy - 9 * s), fmt(cx + 1 * s), fmt(cy - 1 * s)) +
             ' Q%s %s %s %s' % (fmt(cx + 5 * s), fmt(cy - 9 * s), fmt(cx + 10 * s), fmt(cy - 3 * s)) +
             ' Q%s %s %s %s' % (fmt(cx + 4 * s), fmt(cy + 1 * s), fmt(cx + 2 * s), fmt(cy + 7 * s)) +
             ' L%s %s' % (fmt(cx), fmt(cy + 3 * s)) +
             ' L%s %s' % (fmt(cx - 2 * s), fmt(cy + 7 * s)) +
             ' Q%s %s %s %s Z' % (fmt(cx - 4 * s), fmt(cy + 1 * s), fmt(cx - 10 * s), fmt(cy - 2 * s)))
        return path(d, **k)
    if kind == 'moon':
        s = r / 10.0
        # a crescent: the outer arc round the left, the inner arc back
        d = ('M%s %s' % (fmt(cx + 2 * s), fmt(cy - 9.5 * s)) +
             ' A%s %s 0 1 0 %s %s' % (fmt(9.5 * s), fmt(9.5 * s), fmt(cx + 2 * s), fmt(cy + 9.5 * s)) +
             ' A%s %s 0 0 1 %s %s Z' % (fmt(11 * s), fmt(11 * s), fmt(cx + 2 * s), fmt(cy - 9.5 * s)))
        return path(d, **k)
    raise ValueError('unknown emblem ' + kind)


# ---- 4. rendering -------------------------------------------------------------------

def rsvg_version():
    try:
        return subprocess.run(['rsvg-convert', '--version'], capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return 'missing'


def render_svg(svg_text, width_px, height_px):
    """PNG bytes of an SVG document at the given pixel size."""
    r = subprocess.run(['rsvg-convert', '-f', 'png', '-w', str(int(width_px)), '-h', str(int(height_px))],
                       input=svg_text.encode('utf-8'), capture_output=True, check=False)
    if r.returncode != 0 or not r.stdout:
        raise RuntimeError('rsvg-convert failed: ' + r.stderr.decode('utf-8', 'replace'))
    return r.stdout


def scale_of(file_name):
    return 2 if '@2x' in os.path.basename(file_name) else 1


def write_file(out_dir, rel, data):
    path_ = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode('utf-8'))


def write_image(out_dir, rel, doc):
    """Renders one Doc to Resources-relative file `rel` (two pixels per point
    when the name contains "@2x")."""
    s = scale_of(rel)
    write_file(out_dir, rel, render_svg(doc.svg(s), doc.w * s, doc.h * s))


# ---- 5. atlases -----------------------------------------------------------------------

def _shelf_pack(items, width, gap):
    """Shelf packing, tallest first (stable by name for equal heights).
    items: [(name, doc)] -> ({name: (x, y)}, height). Positions are whole,
    even points so that @2x pixels stay aligned."""
    order = sorted(items, key=lambda it: (-it[1].h, it[0]))
    placed, x, y, shelf = {}, gap, gap, 0
    for name, d in order:
        w, h = int(math.ceil(d.w)), int(math.ceil(d.h))
        if x + w + gap > width and x > gap:
            x, y, shelf = gap, y + shelf + gap, 0
        placed[name] = (x, y)
        x += w + gap
        x += x % 2
        shelf = max(shelf, h)
    return placed, y + shelf + gap


def atlas_list_xml(tex, prefix, entries):
    lines = ['<AtlasList tex="%s" path="%s">' % (tex, prefix)]
    for name, x, y, w, h in entries:
        lines.append('  <Image path="%s" x="%d" y="%d" w="%d" h="%d"/>' % (name, x, y, w, h))
    lines.append('</AtlasList>')
    return '\n'.join(lines) + '\n'


class Atlas:
    """Sub-images named by their entry names, packed into one texture.

    tex: the texture file relative to Resources (e.g. "sprites/game@2x.png");
    list_path: the atlas list file (e.g. "sprites/game.xml"). Entries are
    written in points; the texture at scale_of(tex) pixels per point."""

    def __init__(self, tex, list_path, width=1024, gap=4):
        self.tex, self.list_path, self.width, self.gap = tex, list_path, width, gap
        self.items = []

    def add(self, name, doc):
        self.items.append((name, doc))
        return doc

    def write(self, out_dir):
        placed, height = _shelf_pack(self.items, self.width, self.gap)
        height = int(math.ceil(height / 4.0) * 4)
        s = scale_of(self.tex)
        parts = []
        for name, d in self.items:
            x, y = placed[name]
            parts.append('<svg x="%d" y="%d" width="%s" height="%s" viewBox="0 0 %s %s" overflow="hidden">%s</svg>' % (
                x, y, fmt(d.w), fmt(d.h), fmt(d.w), fmt(d.h), d.svg_inner()))
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>' % (
            self.width * s, height * s, self.width, height, ''.join(parts)))
        write_file(out_dir, self.tex, render_svg(svg, self.width * s, height * s))
        entries = [(name, placed[name][0], placed[name][1], int(math.ceil(d.w)), int(math.ceil(d.h)))
                   for name, d in sorted(self.items, key=lambda it: it[0])]
        write_file(out_dir, self.list_path, atlas_list_xml(self.tex, '', entries))
        return {name: (placed[name][0], placed[name][1], d.w, d.h) for name, d in self.items}


def new_doc(w, h, name):
    """A Doc whose id prefix is derived from its entry name."""
    prefix = ''.join(ch if ch.isalnum() else '_' for ch in name)
    return Doc(w, h, prefix)
