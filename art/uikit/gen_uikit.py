"""The UI toolkit's shared images, drawn as SVG.

Writes "sprites/ui_common@2x.png" + "sprites/ui_common.xml" (entries below,
sizes in points) and "sprites/digits@2x.png" (the character map "0"-"9" for
"ImageLabel", cells 20 x 30 points; layouts name it "sprites/digits.png" and
the engine picks the @2x file).

Entries: ui/panel.png (48, nine-slice 16/16/16), ui/button_red.png,
ui/button_red_dn.png, ui/button_indigo.png, ui/button_jade.png (48, nine-slice
16/16/16), ui/editbox.png (32, 10/12/10), ui/scrollbar.png (12, 4/4/4),
ui/spinner.png (4 frames of 32 in a row), ui/piece_red|indigo|jade|gold.png
(40), ui/icon/star|check|close.png (32).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
import svgkit as k  # noqa: E402

P = k.PALETTE
SHADOW = '#2E1708'


def panel(w=48, h=48):
    d = k.new_doc(w, h, 'ui/panel.png')
    d.add(k.rect(1, 2.5, w - 2, h - 3, 13, fill=SHADOW, opacity=0.45, filter=d.blur(1.2)))
    d.add(k.rect(1, 1, w - 2, h - 3, 12, fill=P['walnut_dark']))
    d.add(k.rect(2.5, 2.5, w - 5, h - 6, 10.5, fill=d.linear([(0, P['walnut_light']), (1, P['walnut'])])))
    d.add(k.rect(5, 5, w - 10, h - 11, 8, fill=d.linear([(0, P['cream']), (1, P['cream_dark'])]),
                 filter=d.texture(seed=2, amount=0.07)))
    d.add(k.rect(8, 8, w - 16, h - 17, 5, fill='none', stroke='#D7B98A', stroke_width=1))
    return d


def button(name, top, bottom, rim, pressed=False, w=48, h=48):
    d = k.new_doc(w, h, name)
    off = 2 if pressed else 0
    if not pressed:
        d.add(k.rect(1, 3, w - 2, h - 3.5, 14, fill=SHADOW, opacity=0.45, filter=d.blur(1.2)))
    d.add(k.rect(1, 1 + off, w - 2, h - 4, 13, fill=rim))
    d.add(k.rect(3, 3 + off, w - 6, h - 8, 11, fill=d.linear([(0, top), (1, bottom)])))
    if not pressed:
        d.add(k.rect(6, 5, w - 12, h * 0.5 - 5, 8, fill='#FFFFFF', opacity=0.22))
    else:
        d.add(k.rect(3, h - 11 + off, w - 6, 6, 6, fill='#000000', opacity=0.12))
    return d


def editbox(w=32, h=32):
    d = k.new_doc(w, h, 'ui/editbox.png')
    d.add(k.rect(1, 1, w - 2, h - 2, 8, fill='#B08E5E'))
    d.add(k.rect(2.5, 2.5, w - 5, h - 5, 6.5, fill='#FFFDF6'))
    d.add(k.rect(2.5, 2.5, w - 5, 4.5, 4, fill='#735019', opacity=0.10))
    return d


def scrollbar(w=12, h=12):
    d = k.new_doc(w, h, 'ui/scrollbar.png')
    d.add(k.rect(0.5, 0.5, w - 1, h - 1, 4, fill='#4D2B12', opacity=0.8))
    d.add(k.rect(2, 2, w - 4, h * 0.5 - 2, 2, fill='#FFFFFF', opacity=0.18))
    return d


def spinner(frames=4, size=32):
    d = k.new_doc(size * frames, size, 'ui/spinner.png')
    for f in range(frames):
        for i in range(8):
            a = (i / 8.0) * 2 * math.pi - math.pi / 2
            cx, cy = f * size + size / 2 + math.cos(a) * 10, size / 2 + math.sin(a) * 10
            lead = (i - 2 * f) % 8
            fade = [1.0, 0.75, 0.55, 0.4, 0.3, 0.25, 0.22, 0.2][(8 - lead) % 8]
            d.add(k.circle(cx, cy, 3.2, fill=k.mix(P['gold'], '#C8372D', 1.0 - fade), opacity=0.35 + 0.65 * fade))
    return d


def piece(name, light, dark, size=40):
    d = k.new_doc(size, size, name)
    m = size / 2
    d.add(k.circle(m, m + 1.5, 17, fill=SHADOW, opacity=0.45, filter=d.blur(1.4)))
    d.add(k.circle(m, m, 17, fill=dark))
    d.add(k.circle(m, m - 0.5, 14.5, fill=d.radial([(0, light), (1, dark)], 0.38, 0.35, 0.75)))
    d.add(k.circle(m, m, 9, fill='none', stroke='#FFFFFF', stroke_width=1.4, opacity=0.35))
    d.add(k.ellipse(m - 4, m - 8, 5, 3.2, fill='#FFFFFF', opacity=0.55, filter=d.blur(0.6)))
    return d


def star(size=32):
    d = k.new_doc(size, size, 'ui/icon/star.png')
    pts = k.star_points(size / 2, size / 2 + 1, 14, 6.2)
    d.add(k.poly(pts, fill='#8A5A10', stroke='#8A5A10', stroke_width=2.4, stroke_linejoin='round'))
    d.add(k.poly(pts, fill=d.linear([(0, P['gold_light']), (1, '#E39B1C')])))
    return d


def badge(name, fill, strokes, size=32):
    d = k.new_doc(size, size, name)
    m = size / 2
    d.add(k.circle(m, m + 1, 14, fill=SHADOW, opacity=0.45, filter=d.blur(1.2)))
    d.add(k.circle(m, m, 14, fill=k.darken(fill, 0.35)))
    d.add(k.circle(m, m, 12.5, fill=d.linear([(0, k.lighten(fill, 0.25)), (1, fill)])))
    for pts in strokes:
        d.add(k.poly(pts, closed=False, fill='none', stroke='#FFFFFF', stroke_width=4.2, stroke_linecap='round',
                     stroke_linejoin='round'))
    return d


def digits(cw=20, ch=30):
    d = k.Doc(cw * 10, ch, 'digits')
    for i in range(10):
        d.add(k.text(i * cw + cw / 2, 25, str(i), 26, family=k.FONT_ROUND, weight='800',
                     fill='#FFF6DC',
                     stroke='#3A2410', stroke_width=3.5))
    return d


def generate(out_dir):
    red = ('#EE6A55', '#B8301F', '#6E1C12')
    indigo = ('#5A74B8', '#2B3A74', '#18213F')
    jade = ('#5FB58C', '#2E7A58', '#17402E')
    a = k.Atlas('sprites/ui_common@2x.png', 'sprites/ui_common.xml', width=256)
    a.add('ui/panel.png', panel())
    a.add('ui/button_red.png', button('ui/button_red.png', *red))
    a.add('ui/button_red_dn.png', button('ui/button_red_dn.png', red[1], red[1], red[2], pressed=True))
    a.add('ui/button_indigo.png', button('ui/button_indigo.png', *indigo))
    a.add('ui/button_jade.png', button('ui/button_jade.png', *jade))
    a.add('ui/editbox.png', editbox())
    a.add('ui/scrollbar.png', scrollbar())
    a.add('ui/spinner.png', spinner())
    a.add('ui/piece_red.png', piece('ui/piece_red.png', '#F27A66', '#9E2416'))
    a.add('ui/piece_indigo.png', piece('ui/piece_indigo.png', '#7C93D4', '#24305F'))
    a.add('ui/piece_jade.png', piece('ui/piece_jade.png', '#7CCCA5', '#23634A'))
    a.add('ui/piece_gold.png', piece('ui/piece_gold.png', '#FFE08A', '#B07A12'))
    a.add('ui/icon/star.png', star())
    a.add('ui/icon/check.png', badge('ui/icon/check.png', '#3E9B6E', [[(9.5, 16.5), (14, 21), (22.5, 11)]]))
    a.add('ui/icon/close.png', badge('ui/icon/close.png', '#C8372D', [[(11, 11), (21, 21)], [(21, 11), (11, 21)]]))
    a.write(out_dir)
    k.write_image(out_dir, 'sprites/digits@2x.png', digits())


if __name__ == '__main__':
    generate(sys.argv[1] if len(sys.argv) > 1 else '/tmp/quorvel-art')
