"""The ten sound effects, made from sox synthesis (struck modes, noise,
envelopes, a small room) and short phrases rendered with fluidsynth.

Struck wood and brass are modelled as a very short noise burst (the contact)
ringing through parallel resonators, one band-pass per mode: a resonator of
quality Q at f Hz decays with a time constant of Q / (pi f) seconds. Sticks
of birch about 18 cm long ring near 1.1-1.3 kHz with the overtones of a free
bar (x2.76, x5.40); the cloth mat under them damps them and adds a low thud.
"""
import math
import os
import random

import mido

from audiotools import FLOAT, RATE, SOUNDFONT, run, sox

# Instruments shared with the music, so the effects belong to its world.
KOTO, SHAKUHACHI, TAIKO = 107, 77, 116


class Workshop:
    """Numbered scratch files in one folder; every sound here is mono
    32-bit float at RATE unless a step says otherwise."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def new(self, tag='w'):
        self.count += 1
        return os.path.join(self.folder, '%s%04d.wav' % (tag, self.count))

    def noise(self, length, color='whitenoise', effects=()):
        out = self.new()
        sox('-n', '-r', RATE, '-c', 1, *FLOAT, out, 'synth', '%.6f' % length, color, *effects)
        return out

    def tone(self, length, synth_args, effects=()):
        """sox synth of one waveform (e.g. 'sine 880', 'pluck 440')."""
        out = self.new()
        sox('-n', '-r', RATE, '-c', 1, *FLOAT, out, 'synth', '%.6f' % length, *synth_args.split(), *effects)
        return out

    def apply(self, src, *effects):
        out = self.new()
        sox(src, *FLOAT, out, *[str(e) for e in effects])
        return out

    def mix(self, layers, length):
        """Sum of (file, start seconds, gain) layers, cut to `length` s."""
        shifted = []
        for path, start, gain in layers:
            shifted += ['-v', '%.6f' % gain, self.apply(path, 'pad', '%.6f' % start)]
        out = self.new()
        if len(layers) == 1:
            sox(shifted[2], *FLOAT, out, 'vol', shifted[1], 'pad', 0, length, 'trim', 0, '%.6f' % length)
        else:
            sox('-m', *shifted, *FLOAT, out, 'pad', 0, length, 'trim', 0, '%.6f' % length)
        return out

    def struck(self, modes, length, contact=0.0012, contact_lp=None, effects=()):
        """A struck body: a noise burst of `contact` s (softened by a low-pass
        at contact_lp Hz when given) through one resonator per (Hz, Q, gain)
        mode; the contact itself is kept at the gain of a mode of Q 0."""
        burst_fx = ['fade', 'h', '%.6f' % (contact / 2), '%.6f' % contact, '%.6f' % (contact / 2)]
        if contact_lp:
            burst_fx = ['lowpass', contact_lp] + burst_fx
        burst = self.noise(contact, effects=burst_fx)
        burst = self.apply(burst, 'pad', 0, length)
        layers = []
        for freq, q, gain in modes:
            if q == 0:
                layers.append((self.apply(burst, 'gain', '-n', -20), 0.0, gain))
                continue
            ring = self.apply(burst, 'bandpass', '%.3f' % freq, '%.3fq' % q, 'gain', '-n', -20)
            layers.append((ring, 0.0, gain))
        body = self.mix(layers, length)
        return self.apply(body, *effects) if effects else body

    def midi(self, build, length, channels=2):
        """Renders a phrase written by build(score) with fluidsynth; cut to
        `length` s. The score's times are in seconds."""
        score = Phrase()
        build(score)
        mid_path = self.new('m')[:-4] + '.mid'
        score.save(mid_path, length + 1.0)
        raw = mid_path[:-4] + '.raw'
        run(['fluidsynth', '-ni', '-q', '-g', '0.5', '-r', str(RATE), '-o', 'synth.cpu-cores=1',
             '-T', 'raw', '-O', 'float', '-E', 'little', '-F', raw, SOUNDFONT, mid_path])
        out = self.new()
        fx = ['trim', 0, '%.6f' % length]
        if channels == 1:
            fx += ['remix', '-']
        sox('-t', 'f32', '-r', RATE, '-c', 2, raw, *FLOAT, out, *fx)
        return out


class Phrase:
    """A few notes for fluidsynth, timed in seconds (one tick is 1/960 s)."""
    TICKS = 960

    def __init__(self):
        self.events = []

    def _tick(self, t):
        return int(round(t * self.TICKS))

    def add(self, t, msg):
        self.events.append((self._tick(t), len(self.events), msg))

    def program(self, ch, prog, volume=110, pan=64, reverb=40):
        self.add(0, mido.Message('program_change', channel=ch, program=prog))
        for number, value in ((7, volume), (10, pan), (91, reverb), (93, 0), (11, 127)):
            self.add(0, mido.Message('control_change', channel=ch, control=number, value=value))

    def note(self, ch, t, length, pitch, vel):
        self.add(t, mido.Message('note_on', channel=ch, note=pitch, velocity=vel))
        self.add(t + length, mido.Message('note_off', channel=ch, note=pitch, velocity=0))

    def bend(self, ch, t, semitones):
        self.add(t, mido.Message('pitchwheel', channel=ch, pitch=max(-8192, min(8191, int(semitones * 4096)))))

    def save(self, path, length):
        mid = mido.MidiFile(type=0, ticks_per_beat=480)  # 120 quarters a minute: 960 ticks a second
        track = mido.MidiTrack()
        last = 0
        for tick, _, msg in sorted(self.events, key=lambda e: (e[0], e[1])):
            track.append(msg.copy(time=tick - last))
            last = tick
        track.append(mido.MetaMessage('end_of_track', time=max(0, self._tick(length) - last)))
        mid.tracks.append(track)
        mid.save(path)


# ---- the effects -----------------------------------------------------------
# Each returns a scratch file; the caller levels, fades and writes it.

def click(w):
    """Any button: the tick of a small lacquered-wood key, 60 ms."""
    return w.struck([(2450, 48, 1.0), (3950, 50, 0.4), (1250, 26, 0.45), (6000, 0, 0.1)], 0.06,
                    contact=0.0008, effects=['highpass', 280])


def move(w):
    """Every station a piece hops to. The hop sounds as it starts, and the
    piece arrives about 0.1 s later (most of a 0.2 s ease-out move), so the
    file is the hop itself: a faint brush of the piece lifted off the cloth
    mat, then at 0.11 s the soft low knock of it set down; 0.28 s, and one
    hop's knock has died before the next one's (0.25 s apart)."""
    knock = w.struck([(540, 20, 1.0), (1180, 22, 0.45), (2350, 22, 0.16), (150, 2.5, 0.9)], 0.16,
                     contact=0.004, contact_lp=2600)
    cloth = w.noise(0.05, 'pinknoise', ['bandpass', 3500, '0.8q', 'fade', 'q', 0.004, 0.05, 0.04])
    lift = w.noise(0.1, 'pinknoise', ['bandpass', 2500, '0.7q', 'fade', 'q', 0.05, 0.1, 0.05])
    room = w.mix([(lift, 0.0, 0.012), (knock, 0.11, 1.0), (cloth, 0.11, 0.05)], 0.28)
    return w.apply(room, 'reverb', 12, 60, 15, 100, 0, 0, 'highpass', 70)


def select(w):
    """Choosing a piece (loaded, not played yet): a wooden pick-up tick and a
    high gayageum plink, 300 ms."""
    tick = w.struck([(1700, 14, 1.0), (3400, 16, 0.4)], 0.3, contact=0.001)
    def phrase(p):
        p.program(0, KOTO, reverb=30)
        p.note(0, 0.015, 0.25, 86, 96)   # D6
    plink = w.midi(phrase, 0.3, channels=1)
    return w.mix([(tick, 0.0, 0.35), (plink, 0.0, 1.0)], 0.3)


def turn(w):
    """A seat's turn begins: two rising gayageum plucks (A4, D5) with a soft
    bell over the second, 550 ms; clear over the music without urgency."""
    def phrase(p):
        p.program(0, KOTO, reverb=45)
        p.note(0, 0.0, 0.4, 69, 100)
        p.note(0, 0.13, 0.4, 74, 112)
    pluck = w.midi(phrase, 0.55, channels=1)
    bell = w.struck([(1175, 900, 1.0), (2350, 700, 0.3), (3530, 500, 0.12)], 0.42, contact=0.0006)
    return w.mix([(pluck, 0.0, 1.0), (bell, 0.13, 0.18)], 0.55)


def nice(w):
    """Yut or Mo (throw again), a capture, a piece home: a quick upward
    gayageum strum D5 E5 G5 A5 and a small bright bell, 600 ms."""
    def phrase(p):
        p.program(0, KOTO, reverb=50)
        for i, pitch in enumerate((74, 76, 79, 81)):
            p.note(0, i * 0.045, 0.45 - i * 0.03, pitch, 92 + i * 8)
    strum = w.midi(phrase, 0.6, channels=1)
    bell = w.struck([(1760, 1100, 1.0), (3520, 900, 0.35), (4410, 700, 0.2), (5270, 600, 0.1)], 0.45,
                    contact=0.0005)
    return w.mix([(strum, 0.0, 1.0), (bell, 0.135, 0.22)], 0.6)


def cry(w):
    """A Nack (a stick fell off the mat) or a wasted BackDo: a gayageum note
    that sags, B4 to A4 bending down a whole tone, like a sigh, 600 ms."""
    def phrase(p):
        p.program(0, KOTO, reverb=35)
        p.bend(0, 0.0, 0)
        p.note(0, 0.0, 0.16, 71, 100)
        p.note(0, 0.17, 0.42, 69, 108)
        steps = 24
        for i in range(steps + 1):
            p.bend(0, 0.25 + 0.3 * i / steps, -2.0 * (i / steps) ** 1.6)
    sag = w.midi(phrase, 0.6, channels=1)
    thud = w.struck([(130, 2.2, 1.0), (320, 5, 0.4)], 0.2, contact=0.006, contact_lp=900)
    return w.mix([(sag, 0.0, 1.0), (thud, 0.17, 0.18)], 0.6)


# When the sticks of the 1 s tumble touch the mat: its frame f shows from
# f/16 s; frame 11 (0.69 s) is the first on the mat, the small bounce comes
# down in frame 14 (0.875 s), and they lie still from there.
THROW_LANDING_S = 0.69
THROW_BOUNCE_S = 0.875


def throw(w):
    """The four sticks tossed (played as the 1 s tumble starts): a soft swish
    while they fly, then four birch sticks landing on the mat together with
    the landing frame, a clack where two strike each other, the small bounce
    coming down, and a last rocking; 1.15 s."""
    rng = random.Random(4)
    swish = w.noise(0.62, 'pinknoise', ['highpass', 600, 'lowpass', 3200, 'fade', 'h', 0.3, 0.62, 0.28])
    layers = [(swish, 0.03, 0.03)]
    for stick in range(4):
        f1 = 1060 + stick * 70 + rng.uniform(-25, 25)
        lands = [THROW_LANDING_S + stick * 0.011 + rng.uniform(0, 0.008),
                 THROW_BOUNCE_S + rng.uniform(-0.015, 0.015),
                 THROW_BOUNCE_S + 0.06 + rng.uniform(0, 0.02)]
        gain = 1.0 - 0.12 * stick
        for bounce, land in enumerate(lands):
            modes = [(f1, 34, 1.0), (f1 * 2.76, 40, 0.5), (f1 * 5.40, 44, 0.2), (170, 3, 0.55 * (0.5 ** bounce))]
            hit = w.struck(modes, 0.14, contact=0.0012, contact_lp=5000)
            layers.append((hit, land, gain))
            gain *= 0.4
    clack = w.struck([(2900, 30, 1.0), (4700, 32, 0.5), (7600, 0, 0.2)], 0.1, contact=0.0006)
    layers.append((clack, THROW_LANDING_S + 0.02, 0.55))
    # The sticks rock and settle: a few small ticks, fading.
    t, gain = THROW_BOUNCE_S + 0.1, 0.1
    for _ in range(3):
        f1 = rng.uniform(1050, 1300)
        tick = w.struck([(f1, 30, 1.0), (f1 * 2.76, 36, 0.4)], 0.08, contact=0.0008, contact_lp=7000)
        layers.append((tick, t, gain))
        t += rng.uniform(0.03, 0.05)
        gain *= 0.6
    body = w.mix(layers, 1.15)
    # A fast compander evens the clatter so its level matches the other
    # effects without its sharpest transient setting the peak.
    return w.apply(body, 'reverb', 18, 55, 25, 100, 0, 0, 'highpass', 60,
                   'compand', '0.0005,0.05', '6:-60,-60,-30,-30,0,-15', 0, -90, 0.001)


def start(w):
    """A game (and its play phase) begins: three buk strokes gathering pace
    and a kkwaenggwari (small brass gong) clang with a gayageum sweep up,
    1.3 s."""
    def drums(p):
        p.program(0, TAIKO, reverb=35)
        p.add(0, mido.Message('control_change', channel=9, control=91, value=30))
        for t, vel in ((0.0, 88), (0.2, 96), (0.34, 112)):
            p.note(0, t, 0.3, 38, vel)
            p.note(9, t, 0.1, 60, vel - 20)   # the janggu's stick head with each stroke
            p.note(9, t, 0.1, 64, vel - 10)
        p.program(1, KOTO, reverb=50)
        for i, pitch in enumerate((62, 64, 67, 69, 71, 74, 76, 79, 81, 86)):
            p.note(1, 0.46 + i * 0.022, 0.5, pitch, 70 + i * 4)
    phrase = w.midi(drums, 1.3, channels=1)
    gong = w.struck([(640, 350, 1.0), (652, 350, 0.7), (1540, 420, 0.55), (2390, 500, 0.4),
                     (3710, 520, 0.22), (5100, 500, 0.1)], 0.85, contact=0.0008)
    return w.mix([(phrase, 0.0, 1.0), (gong, 0.48, 0.3)], 1.3)


def win(w):
    """The game is over (the music stops, the results come up): a janggu
    flourish under a rising daegeum line D E G A that lands on a long D5
    with a gayageum strum and a deep gong, 2.4 s."""
    def phrase(p):
        p.program(0, SHAKUHACHI, volume=118, pan=70, reverb=55)
        p.program(1, KOTO, volume=110, pan=52, reverb=50)
        p.program(2, TAIKO, volume=100, reverb=35)
        p.add(0, mido.Message('control_change', channel=9, control=7, value=110))
        p.add(0, mido.Message('control_change', channel=9, control=91, value=30))
        e = 0.125  # a sixteenth of the gutgeori beat
        for i, pitch in enumerate((62, 64, 67, 69)):
            p.note(0, i * 2 * e, 2 * e - 0.01, pitch, 100)
        p.note(0, 8 * e, 1.35, 74, 112)          # landing on the tonic, D5, held
        p.note(0, 8 * e + 0.03, 1.3, 69, 70)     # with the fifth under it
        for i in range(46):                      # a widening vibrato on the held D
            t = 1.4 + i * 0.02
            p.bend(0, t, 0.25 * min(1.0, i / 20) * math.sin(2 * math.pi * 5 * (t - 1.4)))
        for i, pitch in enumerate((62, 69, 74, 76, 81, 86)):
            p.note(1, 8 * e + i * 0.03, 1.2, pitch, 80 + i * 6)
        for t, note, vel in ((0, 64, 100), (2 * e, 60, 80), (3 * e, 60, 90), (4 * e, 64, 95), (6 * e, 60, 95),
                             (7 * e, 60, 100), (8 * e, 64, 120), (8 * e, 60, 110)):
            p.note(9, t, 0.2, note, vel)
        for t, vel in ((0.0, 90), (8 * e, 118)):
            p.note(2, t, 0.5, 38, vel)
    music = w.midi(phrase, 2.4, channels=2)
    gong = w.struck([(320, 420, 1.0), (327, 420, 0.8), (780, 500, 0.5), (1210, 520, 0.3)],
                    1.4, contact=0.001)
    gong = w.apply(gong, 'channels', 2)
    return w.mix([(music, 0.0, 1.0), (gong, 1.0, 0.25)], 2.4)


def lose(w):
    """Last place (loaded, not played yet): a gentle falling daegeum line
    that sinks onto a low E with a soft buk stroke, 1.6 s."""
    def phrase(p):
        p.program(0, SHAKUHACHI, volume=112, pan=70, reverb=55)
        p.program(1, KOTO, volume=104, pan=52, reverb=45)
        p.program(2, TAIKO, volume=90, reverb=35)
        p.bend(0, 0.0, 0)
        for i, (pitch, length) in enumerate(((74, 0.2), (71, 0.2), (69, 0.2))):
            p.note(0, i * 0.22, length, pitch, 96 - i * 6)
        p.note(0, 0.66, 0.8, 64, 90)
        for i in range(17):
            p.bend(0, 1.0 + 0.4 * i / 16, -1.0 * (i / 16) ** 1.5)
        p.note(1, 0.66, 0.8, 52, 90)
        p.note(2, 0.66, 0.6, 38, 70)
    return w.midi(phrase, 1.6, channels=2)


# name: (function, level target, fade-out seconds). The target is the
# loudness of the loudest 200 ms (LUFS), so short ticks sit a little below
# the phrases and nothing outshouts the rest.
EFFECTS = {
    'click.wav': (click, -21.0, 0.01),
    'cry.wav': (cry, -16.0, 0.08),
    'lose.wav': (lose, -16.0, 0.25),
    'move.wav': (move, -19.0, 0.03),
    'nice.wav': (nice, -15.0, 0.1),
    'select.wav': (select, -19.0, 0.06),
    'start.wav': (start, -15.0, 0.25),
    'throw.wav': (throw, -15.0, 0.1),
    'turn.wav': (turn, -16.0, 0.1),
    'win.wav': (win, -14.0, 0.35),
}
