#!/usr/bin/env python3
"""Preview sheets of the generated art, for looking at it as a player would.

    python3 art/tools/preview.py [GEN_DIR] [OUT_DIR]

GEN_DIR defaults to Resources/gen, OUT_DIR to /tmp/quorvel-preview. Writes
  sheet_<list>.png   every entry of each atlas list at full size (1 point =
                     1 pixel, drawn from the @2x texture), named, on a table tone
  table_mock.png     the board with its station marks at the malpos places,
                     pieces, stacks and choice rings, at 640 x 960
"""
import base64
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))


def read_list(gen, rel):
    with open(os.path.join(gen, rel), encoding='utf-8') as f:
        text = f.read()
    tex = re.search(r'tex="([^"]*)"', text).group(1)
    entries = [(m.group(1), int(m.group(2)), int(m.group(3)), int(m.group(4)), int(m.group(5)))
               for m in re.finditer(r'path="([^"]*)" x="(\d+)" y="(\d+)" w="(\d+)" h="(\d+)"', text)]
    return tex, entries


def data_uri(path):
    with open(path, 'rb') as f:
        return 'data:image/png;base64,' + base64.b64encode(f.read()).decode('ascii')


TEXTURES = {}


def texture_def(uri, tex_w, tex_h):
    """Each texture is embedded once (in defs) and drawn through <use>."""
    if uri not in TEXTURES:
        TEXTURES[uri] = ('tex%d' % len(TEXTURES), '<image id="tex%d" href="%s" x="0" y="0" width="%s" height="%s"/>' % (
            len(TEXTURES), uri, k.fmt(tex_w), k.fmt(tex_h)))
    return TEXTURES[uri][0]


def defs():
    return '<defs>%s</defs>' % ''.join(v[1] for v in TEXTURES.values())


def sub_image(uri, tex_w, tex_h, ex, ey, ew, eh, x, y, w=None, h=None):
    """An <svg> viewport showing entry (ex, ey, ew, eh) of a texture of
    tex_w x tex_h points at (x, y), scaled to w x h."""
    w, h = w or ew, h or eh
    tid = texture_def(uri, tex_w, tex_h)
    return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%d %d %d %d" overflow="hidden">'
            '<use href="#%s"/></svg>' % (k.fmt(x), k.fmt(y), k.fmt(w), k.fmt(h), ex, ey, ew, eh, tid))


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], 'big'), int.from_bytes(head[20:24], 'big')


def sheet(gen, rel, out):
    tex, entries = read_list(gen, rel)
    path = os.path.join(gen, tex)
    pw, ph = png_size(path)
    s = k.scale_of(tex)
    uri = data_uri(path)
    x, y, row, width = 16, 16, 0, 1100
    parts = []
    for name, ex, ey, ew, eh in entries:
        if x + ew + 16 > width:
            x, y, row = 16, y + row + 40, 0
        parts.append(k.rect(x - 2, y - 2, ew + 4, eh + 4, 0, fill='none', stroke='#000000', stroke_width=0.5,
                            opacity=0.25))
        parts.append(sub_image(uri, pw / s, ph / s, ex, ey, ew, eh, x, y))
        parts.append(k.text(x, y + eh + 14, name, 11, family=k.FONT_BODY, weight='normal', fill='#FFF6DC',
                            anchor='start'))
        x += max(ew, 7 * len(name)) + 24
        row = max(row, eh)
    height = y + row + 40
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s%s%s</svg>' % (
        width, height, defs(), k.rect(0, 0, width, height, 0, fill='#6E5236'), ''.join(parts)))
    TEXTURES.clear()
    with open(out, 'wb') as f:
        f.write(k.render_svg(svg, width, height))


def table_mock(gen, out):
    lists = {}
    for rel in ('sprites/board.xml', 'sprites/game.xml', 'sprites/chars.xml'):
        tex, entries = read_list(gen, rel)
        path = os.path.join(gen, tex)
        pw, ph = png_size(path)
        uri = data_uri(path)
        for name, ex, ey, ew, eh in entries:
            lists[name] = (uri, pw / 2, ph / 2, ex, ey, ew, eh)

    def put(name, cx, cy, scale=1.0):
        uri, tw, th, ex, ey, ew, eh = lists[name]
        w, h = ew * scale, eh * scale
        return sub_image(uri, tw, th, ex, ey, ew, eh, cx - w / 2, cy - h / 2, w, h)

    with open(os.path.join(ROOT, 'Resources', 'game', 'malpos.xml'), encoding='utf-8') as f:
        pos = [(int(a), int(b)) for a, b in re.findall(r'<pos x="(\d+)" y="(\d+)"', f.read())]
    bx, by, bs = 320, 440, 0.9  # board centre on the 640 x 960 screen, board scale
    parts = [k.rect(0, 0, 640, 960, 0, fill='#5A3A22'), put('game/board.png', bx, by, bs)]

    def at(i):
        x, y = pos[i]
        return bx + 2 * (x - 160) * bs, by + 2 * (y - 262) * bs

    for i in range(1, 30):
        kind = 'corner' if i in (5, 10, 15, 23) else 'end' if i == 20 else 'base'
        parts.append(put('game/station_%s.png' % kind, *at(i), scale=bs))
    parts.append(put('game/home.png', at(30)[0], at(30)[1] + 10, bs))
    parts.append(put('game/mal/style0.png', *at(3), scale=bs))
    x, y = at(8)
    parts.append(put('game/mal/style1.png', x, y, bs))
    parts.append(put('game/mal/style1.png', x + 20, y - 20, bs * 0.5))  # a stack of two: main + sp3
    parts.append(put('game/choice/ring.png', *at(12), scale=bs))
    parts.append(put('game/choice/ring_home.png', *at(30), scale=bs))
    parts.append(put('game/mal/style4.png', *at(23), scale=bs))
    parts.append(put('game/fx/capture.png', *at(17), scale=bs * 0.8))
    for seat, (tx, ty) in enumerate(((170, 84), (490, 84), (170, 820), (490, 820))):
        uri, tw, th, ex, ey, ew, eh = lists['game/tag/bg%d.png' % seat]
        parts.append(sub_image(uri, tw, th, ex, ey, ew, eh, tx - 150, ty - 60, 300, 120))
        parts.append(put('chars/char%d.png' % seat, tx - 96, ty, 0.7))
        parts.append(put('game/tag/seat%d.png' % seat, tx - 62, ty + 32))
        parts.append(k.text(tx + 20, ty - 14, 'Player %d' % (seat + 1), 22, family=k.FONT_BODY, fill='#2A1A10'))
        parts.append(put('game/throw/type%d.png' % (seat + 2), tx + 2, ty + 28))
        parts.append(put('game/throw/type5.png', tx + 56, ty + 28))
        parts.append(put('game/throw/count2.png', tx + 72, ty + 40))
    parts.append(put('game/menu/button.png', 596, 920))
    parts.append(put('game/menu/icon_menu.png', 596, 918))
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="640" height="960">%s%s</svg>' % (defs(), ''.join(parts))
    TEXTURES.clear()
    with open(out, 'wb') as f:
        f.write(k.render_svg(svg, 640, 960))


def main():
    gen = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'Resources', 'gen')
    out = sys.argv[2] if len(sys.argv) > 2 else '/tmp/quorvel-preview'
    os.makedirs(out, exist_ok=True)
    for f in sorted(os.listdir(os.path.join(gen, 'sprites'))):
        if f.endswith('.xml') and f != 'texlist.xml' and not f.startswith('yut'):
            sheet(gen, 'sprites/' + f, os.path.join(out, 'sheet_' + f[:-4] + '.png'))
    table_mock(gen, os.path.join(out, 'table_mock.png'))
    print('previews in ' + out)


if __name__ == '__main__':
    main()
