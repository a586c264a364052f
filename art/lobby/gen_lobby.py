#!/usr/bin/env python3
"""The local lobby's images: backdrop, seat slots, seat-kind buttons, the
settings panel (header, nack switch, rewards plate, commands) and the choice
dialogs (panel, tiles, close button).

Run through art/build.py (generate(out_dir)); alone:
    python3 art/lobby/gen_lobby.py [--preview DIR]
writes into Resources/gen (or DIR).

Files (paths relative to Resources/):
  sprites/lobbybg@2x.png     atlas "sprites/lobbybg.xml": the backdrop,
                             640 x 960 points in sixteen tiles
  sprites/lobby@2x.png       atlas "sprites/lobby.xml": slots, icons, team
                             marks, switches, commands
  sprites/lobbykind@2x.png   atlas "sprites/lobbykind.xml": the seat-kind
                             buttons per seat colour and the kind icons
  sprites/lobbydlg@2x.png    atlas "sprites/lobbydlg.xml": header, rewards
                             plate, dialog panel, tiles, close button
Entry names are "lobby/<name>.png", in points (two pixels per point).
The characters and piece styles are the table's images (chars/, game/mal/).

Sections: 1. shared shapes  2. slots and kind buttons  3. panel parts
4. dialogs  5. backdrop  6. generate
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
from svgkit import (PALETTE, PIECE_STYLES, SEATS, Atlas, circle, darken, ellipse, emblem, group, hanji,  # noqa: E402
                    ink_line, mix, new_doc, path, poly, rect, text, translate)

P = PALETTE
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SEAT_KEYS = [s['key'] for s in SEATS]  # red, blue, yellow, black: seat colour k = SEATS[k]


# ---- 1. shared shapes -------------------------------------------------------------

def lacquer_plate(d, x, y, w, h, r, base, light, dark, pressed=False, shadow=True):
    """A lacquered plate with a soft top-left light, a dark rim and a drop shadow."""
    off = 1.5 if pressed else 0
    fill = d.linear([(0, light if not pressed else base), (0.55, base), (1, dark)], 0, 0, 0.25, 1)
    parts = []
    body = rect(x, y + off, w, h, r, fill=fill, stroke=darken(dark, 0.25), stroke_width=1.5)
    parts.append(group([body], filter=d.shadow(dy=1 if pressed else 2.5, blur=2 if pressed else 2.5,
                                             opacity=0.35)) if shadow else body)
    parts.append(rect(x + 3, y + 2.5 + off, w - 6, h * 0.38, max(0, r - 3), fill='#FFFFFF',
                      opacity=0.10 if pressed else 0.18))
    return group(parts)


def walnut_frame(d, x, y, w, h, r, inner_pad=6, seed=4):
    """A walnut frame around hanji paper: the common card of the lobby."""
    wood = d.linear([(0, P['walnut_light']), (1, P['walnut_dark'])], 0, 0, 0.3, 1)
    return group([
        group([rect(x, y, w, h, r, fill=wood, stroke=P['walnut_deep'], stroke_width=1.5)],
              filter=d.shadow(dy=3, blur=3, opacity=0.35)),
        hanji(d, x + inner_pad, y + inner_pad, w - 2 * inner_pad, h - 2 * inner_pad, max(0, r - inner_pad),
              seed=seed, amount=0.05),
        rect(x + inner_pad + 2, y + inner_pad + 2, w - 2 * inner_pad - 4, h - 2 * inner_pad - 4,
             max(0, r - inner_pad - 2), fill='none', stroke=P['gold_dark'], stroke_width=1, opacity=0.45),
    ])


def gold_ring(d, cx, cy, r, width=5):
    g = d.linear([(0, P['gold_light']), (0.5, P['gold']), (1, P['gold_dark'])], 0, 0, 1, 1)
    return circle(cx, cy, r, fill='none', stroke=g, stroke_width=width)


# ---- 2. slots and kind buttons -------------------------------------------------------

SLOT_W, SLOT_H = 600, 140
TAB_W = 52


def slot(seat):
    """A seat's card: hanji in a walnut frame, the seat-colour tab at the left
    with the seat's emblem, and faint wells under the medallion and tray."""
    d = new_doc(SLOT_W + 8, SLOT_H + 8, 'slot_' + seat['key'])
    x, y, w, h = 3, 2, SLOT_W, SLOT_H
    tab = d.linear([(0, seat['light']), (0.5, seat['base']), (1, seat['dark'])], 0, 0, 0.2, 1)
    clip = d.clip(rect(x + 5, y + 5, w - 10, h - 10, 11))
    d.add(walnut_frame(d, x, y, w, h, 16, inner_pad=5, seed=11 + SEAT_KEYS.index(seat['key'])))
    d.add(group([rect(x + 5, y + 5, TAB_W, h - 10, 0, fill=tab),
                 rect(x + 5 + TAB_W - 2, y + 5, 2, h - 10, 0, fill=darken(seat['dark'], 0.3), opacity=0.6)],
                clip_path=clip))
    # The emblem of the seat's default piece (seat k starts with piece style
    # k), so the tab and the pieces carry the same sign: seat 4 the mountain.
    mark = PIECE_STYLES[SEAT_KEYS.index(seat['key'])]['emblem']
    d.add(emblem(mark, x + 5 + TAB_W / 2, y + 38, 15, fill=seat['text'] if seat['key'] != 'yellow'
                 else P['ink'], stroke=None))
    # the seat number sits on the tab at (-274, -24) from the centre: a small disc
    d.add(circle(x + 5 + TAB_W / 2, y + h / 2 + 24, 17, fill=darken(seat['dark'], 0.2), opacity=0.55))
    cx, cy = x + w / 2, y + h / 2
    d.add(ellipse(cx - 178, cy + 2, 60, 60, fill=P['walnut'], opacity=0.10))
    d.add(ellipse(cx + 238, cy - 4, 40, 40, fill=P['walnut'], opacity=0.08))
    return d


def kind_button(seat, state):
    """The seat-kind button in the seat colour: normal, pressed ("dn") or fixed
    (seat 0, which is always the human at this device: flat, no chevron)."""
    w, h = 280, 52
    d = new_doc(w + 6, h + 6, 'kind_%s_%s' % (seat['key'], state))
    fixed = state == 'fixed'
    base = mix(seat['base'], P['walnut'], 0.35) if fixed else seat['base']
    light = mix(seat['light'], P['walnut_light'], 0.35) if fixed else seat['light']
    dark = seat['dark']
    d.add(lacquer_plate(d, 3, 2, w, h, h / 2, base, light, dark, pressed=(state == 'dn')))
    if not fixed:
        # a cycle mark at the right end: pressing steps to the next kind
        cx, cy, r = w - 22, 2 + h / 2 + (1.5 if state == 'dn' else 0), 10
        col = seat['text']
        d.add(path('M%.1f %.1f A%d %d 0 1 1 %.1f %.1f' % (cx + r, cy, r, r, cx, cy - r), fill='none', stroke=col,
                   stroke_width=3, stroke_linecap='round', opacity=0.9))
        d.add(poly([(cx - 5, cy - r - 5), (cx + 3, cy - r), (cx - 5, cy - r + 5)], fill=col, opacity=0.9))
    return d


def kind_icon(kind):
    """Human: a head and shoulders. Computer: a lacquer box face with one, two
    or three gold pips for Easy, Normal and Expert (the level by count, not colour)."""
    d = new_doc(40, 40, 'kind_' + kind)
    disc = d.radial([(0, P['cream']), (1, P['cream_dark'])], 0.4, 0.35, 0.7)
    d.add(group([circle(20, 20, 18, fill=disc, stroke=P['walnut_dark'], stroke_width=1.5)],
                filter=d.shadow(dy=1, blur=1, opacity=0.35)))
    if kind == 'human':
        d.add(circle(20, 15, 6, fill=P['walnut']))
        d.add(path('M9 31 Q9 21 20 21 Q31 21 31 31 Z', fill=P['walnut']))
    else:
        pips = {'easy': 1, 'normal': 2, 'expert': 3}[kind]
        d.add(rect(9, 9, 22, 17, 4, fill=P['indigo'], stroke=P['indigo_dark'], stroke_width=1))
        d.add(circle(15.5, 17, 2.6, fill=P['jade_light']))
        d.add(circle(24.5, 17, 2.6, fill=P['jade_light']))
        d.add(rect(17, 26, 6, 3, 0, fill=P['indigo_dark']))
        for i in range(pips):
            px = 20 + (i - (pips - 1) / 2) * 7
            d.add(circle(px, 32.5, 2.8, fill=P['gold'], stroke=P['gold_dark'], stroke_width=0.8))
    return d


def medallion(pressed):
    """The round character frame: gold ring on lacquer, hanji inside."""
    d = new_doc(116, 116, 'medallion_%d' % pressed)
    off = 1.5 if pressed else 0
    inner = d.radial([(0, '#FFFDF6'), (1, P['hanji'])], 0.4, 0.35, 0.7)
    d.add(group([circle(58, 57 + off, 54, fill=P['lacquer_dark'])], filter=d.shadow(dy=2.5, blur=2.5, opacity=0.4)))
    d.add(circle(58, 57 + off, 50, fill=inner))
    d.add(gold_ring(d, 58, 57 + off, 51, 4))
    if pressed:
        d.add(circle(58, 57 + off, 50, fill=P['shadow'], opacity=0.12))
    return d


def tray(pressed):
    """The small round tray that holds the seat's piece."""
    d = new_doc(76, 76, 'tray_%d' % pressed)
    off = 1.5 if pressed else 0
    wood = d.radial([(0, P['walnut_light']), (1, P['walnut_dark'])], 0.4, 0.35, 0.75)
    d.add(group([circle(38, 37 + off, 34, fill=wood)], filter=d.shadow(dy=2, blur=2, opacity=0.4)))
    d.add(circle(38, 37 + off, 28, fill=P['walnut_deep'], opacity=0.45))
    d.add(circle(38, 37 + off, 33, fill='none', stroke=P['gold'], stroke_width=1.5, opacity=0.8))
    return d


def team_ribbon(team):
    """"Team A" / "Team B": a ribbon in the team's colour, as on the table's
    team badges (team A blue, team B red). Its label names the team, so the
    pairing never rests on colour alone."""
    seat = SEATS[1 if team == 'a' else 0]
    d = new_doc(114, 30, 'team_' + team)
    fill = d.linear([(0, seat['light']), (1, seat['dark'])], 0, 0, 0, 1)
    d.add(group([poly([(2, 2), (112, 2), (104, 15), (112, 28), (2, 28), (10, 15)], fill=fill,
                      stroke=darken(seat['dark'], 0.3), stroke_width=1)],
                filter=d.shadow(dy=1.5, blur=1.5, opacity=0.35)))
    return d


def vs_seal():
    """The red seal stamped between the two teams."""
    d = new_doc(76, 76, 'vs_seal')
    ink = d.radial([(0, P['lacquer_light']), (1, P['lacquer_dark'])], 0.4, 0.35, 0.8)
    d.add(group([rect(8, 8, 60, 60, 10, fill=ink, stroke=P['lacquer_dark'], stroke_width=2)],
                filter=d.shadow(dy=2, blur=2, opacity=0.4), transform='rotate(-6 38 38)'))
    d.add(rect(13, 13, 50, 50, 7, fill='none', stroke=P['cream'], stroke_width=2, opacity=0.85,
               transform='rotate(-6 38 38)'))
    d.add(text(38, 47, 'VS', 26, weight='bold', fill=P['cream'], family='NanumMyeongjo'))
    return d


def icon(kind):
    size = {'edit': 24, 'swap': 28, 'back': 32, 'reset': 32}[kind]
    d = new_doc(size, size, 'icon_' + kind)
    s = size / 32.0
    if kind == 'edit':  # a brush on a disc
        d.add(circle(12, 12, 11, fill=P['walnut'], stroke=P['cream'], stroke_width=1.2))
        d.add(path('M7 17 L15 9 L17 11 L9 19 Z', fill=P['cream']))
        d.add(path('M15 9 L16.5 7.5 L18.5 9.5 L17 11 Z', fill=P['gold']))
        d.add(path('M7 17 L9 19 L6 20 Z', fill=P['ink']))
    elif kind == 'swap':  # two arrows in a circle: change
        d.add(circle(14, 14, 13, fill=P['jade'], stroke=P['cream'], stroke_width=1.5))
        d.add(path('M8 12 A6.5 6.5 0 0 1 19.5 10', fill='none', stroke=P['cream'], stroke_width=2.2,
                   stroke_linecap='round'))
        d.add(poly([(21.5, 6.5), (21, 12.5), (16, 10.5)], fill=P['cream']))
        d.add(path('M20 16 A6.5 6.5 0 0 1 8.5 18', fill='none', stroke=P['cream'], stroke_width=2.2,
                   stroke_linecap='round'))
        d.add(poly([(6.5, 21.5), (7, 15.5), (12, 17.5)], fill=P['cream']))
    elif kind == 'back':  # an arrow pointing left
        d.add(path('M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(
            v * s for v in (4, 16, 15, 6, 15, 12, 28, 12, 28, 20, 15, 20, 15, 26)), fill=P['cream']))
    else:  # reset: a circular arrow
        d.add(path('M24.5 12 A10 10 0 1 0 26 18', fill='none', stroke=P['cream'], stroke_width=3.2,
                   stroke_linecap='round'))
        d.add(poly([(27.5, 4.5), (27, 14.5), (18.5, 11)], fill=P['cream']))
    return d


# ---- 3. panel parts ---------------------------------------------------------------------

def header():
    """The walnut band at the top of the lobby, with a brass rule. Its top
    edge is the top of the design screen: nothing of it lies in the bars a
    taller screen shows above the design area."""
    d = new_doc(640, 96, 'header')
    wood = d.linear([(0, P['walnut']), (0.7, P['walnut']), (1, P['walnut_dark'])], 0, 0, 0, 1)
    d.add(group([rect(-4, -4, 648, 96, 0, fill=wood)], filter=d.shadow(dy=3, blur=3, opacity=0.45)))
    d.add(rect(-4, -4, 648, 96, 0, fill='none', filter=d.texture(seed=21, freq=0.7, amount=0.10,
                                                                 color='#1A0C04')))
    d.add(rect(0, 82, 640, 3, 0, fill=P['gold'], opacity=0.85))
    d.add(rect(0, 6, 640, 1.5, 0, fill=P['gold_light'], opacity=0.35))
    return d


def toggle(on, pressed):
    """The nack switch: a lacquer track with a brass knob; off = knob left on
    walnut, on = knob right on jade. The state's word is a label on top."""
    w, h = 96, 46
    d = new_doc(w + 4, h + 4, 'toggle_%s_%d' % ('on' if on else 'off', pressed))
    base, light, dark = (P['jade'], P['jade_light'], P['jade_dark']) if on else \
        (P['cream_dark'], P['cream'], P['walnut_light'])
    d.add(lacquer_plate(d, 2, 2, w, h, h / 2, base, light, dark, pressed=pressed))
    kx = w - h / 2 + 2 if on else h / 2 + 2
    knob = d.radial([(0, P['gold_light']), (0.7, P['gold']), (1, P['gold_dark'])], 0.35, 0.3, 0.7)
    d.add(group([circle(kx, 2 + h / 2 + (1.5 if pressed else 0), h / 2 - 5, fill=knob, stroke=P['gold_dark'],
                        stroke_width=1)], filter=d.shadow(dy=1.5, blur=1.5, opacity=0.4)))
    return d


def rewards_plate():
    d = new_doc(584, 180, 'rewards_plate')
    d.add(walnut_frame(d, 2, 2, 580, 174, 18, inner_pad=6, seed=31))
    d.add(ink_line([(24, 46), (300, 46)], width=1.6, color=P['walnut'], seed=5, opacity=0.5))
    return d


def place_plate():
    d = new_doc(106, 42, 'place_plate')
    d.add(lacquer_plate(d, 2, 2, 100, 36, 8, P['walnut'], P['walnut_light'], P['walnut_dark']))
    return d


def command_button(kind, pressed):
    """The lobby's commands: walnut (Main, Reset), red lacquer (Play, with
    gold corners), small walnut and jade (Edit, Done)."""
    sizes = {'wood': (168, 64), 'play': (228, 84), 'small': (120, 44), 'small_jade': (120, 44)}
    w, h = sizes[kind]
    d = new_doc(w + 6, h + 6, 'btn_%s_%d' % (kind, pressed))
    if kind == 'play':
        d.add(lacquer_plate(d, 3, 2, w, h, 20, P['lacquer'], P['lacquer_light'], P['lacquer_dark'], pressed))
        off = 1.5 if pressed else 0
        for cx in (14, w - 8):
            d.add(circle(cx, 2 + h / 2 + off, 4, fill=P['gold'], stroke=P['gold_dark'], stroke_width=1))
        d.add(rect(8, 8 + off, w - 10, h - 12, 15, fill='none', stroke=P['gold'], stroke_width=1.5, opacity=0.8))
    elif kind == 'small_jade':
        d.add(lacquer_plate(d, 3, 2, w, h, 12, P['jade'], P['jade_light'], P['jade_dark'], pressed))
    else:
        d.add(lacquer_plate(d, 3, 2, w, h, 14 if kind == 'wood' else 12, P['walnut'], P['walnut_light'],
                            P['walnut_dark'], pressed))
    return d


# ---- 4. dialogs ---------------------------------------------------------------------------

def dlg_panel():
    """The choice dialog: hanji in a walnut frame with gold corners and a
    red title band."""
    w, h = 560, 440
    d = new_doc(w + 12, h + 12, 'dlg_panel')
    d.add(walnut_frame(d, 6, 4, w, h, 22, inner_pad=9, seed=41))
    band = d.linear([(0, P['lacquer_light']), (0.5, P['lacquer']), (1, P['lacquer_dark'])], 0, 0, 0, 1)
    d.add(group([rect(40, 4 + 12, w - 68, 46, 12, fill=band)], filter=d.shadow(dy=2, blur=2, opacity=0.35)))
    for cx, cy in ((20, 18), (w - 8, 18), (20, h - 10), (w - 8, h - 10)):
        d.add(circle(cx, cy, 6, fill=P['gold'], stroke=P['gold_dark'], stroke_width=1.2))
    return d


def tile(state):
    """A choice tile: a hanji card; pressed sinks; the current choice is
    darker with a jade ring and a check seal in the corner."""
    s = 156
    d = new_doc(s, s, 'tile_' + state)
    off = 1.5 if state == 'dn' else 0
    paper = d.linear([(0, '#FFFBF0'), (1, P['cream_dark'])], 0, 0, 0.3, 1)
    if state == 'current':
        paper = d.linear([(0, P['cream_dark']), (1, mix(P['cream_dark'], P['walnut'], 0.35))], 0, 0, 0.3, 1)
    d.add(group([rect(4, 3 + off, s - 8, s - 10, 16, fill=paper, stroke=P['walnut'], stroke_width=2)],
                filter=d.shadow(dy=1.5 if off else 3, blur=2.5, opacity=0.35)))
    if state == 'current':
        d.add(rect(8, 7, s - 16, s - 18, 13, fill='none', stroke=P['jade'], stroke_width=4))
        d.add(circle(s - 24, 24, 13, fill=P['jade'], stroke=P['cream'], stroke_width=2))
        d.add(path('M%d 24 L%d 29 L%d 18' % (s - 31, s - 26, s - 17), fill='none', stroke=P['cream'],
                   stroke_width=3, stroke_linecap='round', stroke_linejoin='round'))
    else:
        d.add(rect(10, 9 + off, s - 20, s - 22, 11, fill='none', stroke=P['gold_dark'], stroke_width=1,
                   opacity=0.4))
    return d


def close_button(pressed):
    d = new_doc(56, 56, 'close_%d' % pressed)
    off = 1.5 if pressed else 0
    disc = d.radial([(0, P['lacquer_light']), (1, P['lacquer_dark'])], 0.35, 0.3, 0.75)
    d.add(group([circle(28, 27 + off, 23, fill=disc, stroke=P['gold'], stroke_width=2.5)],
                filter=d.shadow(dy=2, blur=2, opacity=0.4)))
    d.add(path('M19 %.1f L37 %.1f M37 %.1f L19 %.1f' % (18 + off, 36 + off, 18 + off, 36 + off), fill='none',
               stroke=P['cream'], stroke_width=4.5, stroke_linecap='round'))
    return d


# ---- 5. backdrop ------------------------------------------------------------------------------

def backdrop():
    """Warm hanji with a faint lattice (changsal) border in walnut ink and
    soft light from the top left. Kept quiet so the slots read on it."""
    w, h = 640, 960
    d = new_doc(w, h, 'lobby_bg')
    d.add(hanji(d, 0, 0, w, h, 0, base=P['hanji'], seed=7, amount=0.0))
    d.add(rect(0, 0, w, h, 0, fill=d.radial([(0, '#FFFFFF', 0.35), (1, '#FFFFFF', 0)], 0.2, 0.1, 0.9)))
    d.add(rect(0, 0, w, h, 0, fill=d.radial([(0.6, P['walnut'], 0), (1, P['walnut'], 0.16)], 0.5, 0.5, 0.75)))
    # lattice along the left and right edges
    lines = []
    for x0 in (6, w - 18):
        for yy in range(0, h, 24):
            lines.append(rect(x0, yy + 4, 12, 16, 2, fill='none', stroke=P['walnut'], stroke_width=1.2))
    d.add(group(lines, opacity=0.18))
    # four yut sticks fanned in faint ink where the third and fourth seats sit,
    # so a two-player lobby is not an empty sheet
    sticks = []
    for i, ang in enumerate((-33, -11, 11, 33)):
        stick = group([rect(-15, -150, 30, 300, 15, fill=P['walnut'], opacity=0.10),
                       rect(-15, -150, 30, 300, 15, fill='none', stroke=P['ink_soft'], stroke_width=2.5,
                            opacity=0.22),
                       path('M0 -120 L0 120', stroke=P['ink_soft'], stroke_width=1.5, opacity=0.12)])
        if i == 0:  # the back-do mark
            stick = group([stick, circle(0, 0, 8, fill=P['lacquer'], opacity=0.18)])
        sticks.append(translate(320, 700, [translate(0, -150, [stick])], rotate=ang))
    d.add(group(sticks))
    # a faint plum branch in ink behind the rewards plate
    d.add(ink_line([(470, 960), (520, 880), (600, 840), (640, 800)], width=4, color=P['ink_soft'], seed=3,
                   opacity=0.08))
    return d


# ---- 6. generate --------------------------------------------------------------------------------

def lobby_atlas():
    a = Atlas('sprites/lobby@2x.png', 'sprites/lobby.xml', width=1024)
    for seat in SEATS:
        a.add('lobby/slot_%s.png' % seat['key'], slot(seat))
    for pressed, suffix in ((False, ''), (True, '_dn')):
        a.add('lobby/medallion%s.png' % suffix, medallion(pressed))
        a.add('lobby/tray%s.png' % suffix, tray(pressed))
        a.add('lobby/toggle_off%s.png' % suffix, toggle(False, pressed))
        a.add('lobby/toggle_on%s.png' % suffix, toggle(True, pressed))
        for kind in ('wood', 'play', 'small', 'small_jade'):
            a.add('lobby/btn_%s%s.png' % (kind, suffix), command_button(kind, pressed))
    a.add('lobby/team_a.png', team_ribbon('a'))
    a.add('lobby/team_b.png', team_ribbon('b'))
    a.add('lobby/vs_seal.png', vs_seal())
    a.add('lobby/place_plate.png', place_plate())
    for kind in ('edit', 'swap', 'back', 'reset'):
        a.add('lobby/icon_%s.png' % kind, icon(kind))
    return a


def kind_atlas():
    a = Atlas('sprites/lobbykind@2x.png', 'sprites/lobbykind.xml', width=1024)
    for seat in SEATS:
        for state, suffix in (('normal', ''), ('dn', '_dn'), ('fixed', '_fixed')):
            a.add('lobby/kind_%s%s.png' % (seat['key'], suffix), kind_button(seat, state))
    for kind in ('human', 'easy', 'normal', 'expert'):
        a.add('lobby/kind_%s.png' % kind, kind_icon(kind))
    return a


def dialog_atlas():
    a = Atlas('sprites/lobbydlg@2x.png', 'sprites/lobbydlg.xml', width=1024)
    a.add('lobby/header.png', header())
    a.add('lobby/rewards_plate.png', rewards_plate())
    a.add('lobby/dlg_panel.png', dlg_panel())
    for state, suffix in (('normal', ''), ('dn', '_dn'), ('current', '_current')):
        a.add('lobby/tile%s.png' % suffix, tile(state))
    a.add('lobby/close.png', close_button(False))
    a.add('lobby/close_dn.png', close_button(True))
    return a


BG_COLS, BG_ROWS = 4, 4
BLEED = 2


def backdrop_atlas():
    """The backdrop in 4 x 4 tiles of 160 x 240 points ("lobby/bg_<col><row>.png",
    row 0 at the top): the software renderer misdraws large scaled quads, so
    the layout places sixteen small ones. Each tile shows its part of one
    drawing with a bleed of BLEED points on every side, so neighbours overlap
    with the same pixels and filtering leaves no seam."""
    full = backdrop()
    tw, th = 640 // BG_COLS, 960 // BG_ROWS
    a = Atlas('sprites/lobbybg@2x.png', 'sprites/lobbybg.xml', width=4 * (tw + 2 * BLEED + 4) + 4, gap=2)
    for col in range(BG_COLS):
        for row in range(BG_ROWS):
            d = new_doc(tw + 2 * BLEED, th + 2 * BLEED, 'bg_%d%d' % (col, row))
            d.defs = list(full.defs)
            d.body = [translate(BLEED - tw * col, BLEED - th * row, full.body)]
            a.add('lobby/bg_%d%d.png' % (col, row), d)
    return a


def generate(out_dir):
    # Each texture stays within 2048 pixels a side (1024 points).
    for atlas in (backdrop_atlas(), lobby_atlas(), kind_atlas(), dialog_atlas()):
        atlas.write(out_dir)


if __name__ == '__main__':
    out = os.path.join(ROOT, 'Resources', 'gen')
    if len(sys.argv) == 3 and sys.argv[1] == '--preview':
        out = sys.argv[2]
    generate(out)
