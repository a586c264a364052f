"""The background loop "bgm": a MIDI score written here and rendered with
fluidsynth.

A 12/8 gutgeori cycle (four beats of three eighths: deong . gi | deok . gi |
kung . gi | deok . .) at 80 dotted quarters a minute, so one cycle is one 3 s
bar and the sixteen bars last exactly 48 s. Melody on shakuhachi (standing in
for the daegeum), gayageum-like answers and bass on koto, janggu strokes on
congas, bongo and side stick, buk on taiko. The mode is the sol-mode
pentatonic on D (D E G A B). The last bar lets the phrase die away on its
final D, so the loop point falls in a breath and the padding the MP3 encoder
adds at both ends lands in near-silence.
"""
import math
import random

import mido

TICKS_PER_QUARTER = 480
EIGHTH = TICKS_PER_QUARTER // 2          # one eighth = 0.25 s
BAR = 12 * EIGHTH                        # one gutgeori cycle = 3 s
BARS = 16
TEMPO_US = 500000                        # quarter = 0.5 s
LENGTH_S = BARS * 3.0

# Pitches of the mode (MIDI numbers).
D2, E2, G2, A2, B2 = 38, 40, 43, 45, 47
D3, E3, G3, A3, B3 = 50, 52, 55, 57, 59
D4, E4, G4, A4, B4 = 62, 64, 67, 69, 71
D5, E5, G5, A5, B5 = 74, 76, 79, 81, 83
R = None  # rest

# Melody, bar by bar: (pitch, length in eighths); each bar sums to 12.
MELODY = [
    # A: opening call, half close on A
    [(D5, 3), (B4, 2), (A4, 1), (B4, 3), (D5, 2), (E5, 1)],
    [(D5, 6), (B4, 2), (A4, 1), (G4, 3)],
    [(A4, 3), (B4, 2), (D5, 1), (A4, 2), (G4, 1), (E4, 3)],
    [(G4, 2), (A4, 1), (B4, 2), (G4, 1), (A4, 6)],
    # A': the answer climbs, then settles on D
    [(D5, 3), (B4, 2), (A4, 1), (B4, 3), (D5, 2), (E5, 1)],
    [(G5, 3), (E5, 2), (D5, 1), (E5, 3), (D5, 2), (B4, 1)],
    [(A4, 3), (B4, 2), (A4, 1), (G4, 2), (E4, 1), (G4, 2), (A4, 1)],
    [(D4, 5), (R, 7)],
    # B: higher and brighter
    [(E5, 3), (G5, 2), (E5, 1), (D5, 3), (B4, 2), (D5, 1)],
    [(E5, 6), (D5, 2), (E5, 1), (G5, 3)],
    [(A5, 3), (G5, 2), (E5, 1), (D5, 2), (E5, 1), (D5, 2), (B4, 1)],
    [(A4, 6), (R, 3), (B4, 2), (D5, 1)],
    # A'': the opening again, closing on D and dying away
    [(D5, 3), (B4, 2), (A4, 1), (B4, 3), (D5, 2), (E5, 1)],
    [(D5, 3), (B4, 2), (A4, 1), (G4, 3), (A4, 2), (B4, 1)],
    [(A4, 3), (G4, 2), (E4, 1), (G4, 2), (A4, 1), (E4, 2), (G4, 1)],
    [(D4, 8), (R, 4)],
]

# Koto answers where the flute breathes: (eighth in bar, pitch, length).
KOTO_RUNS = {
    7: [(6, D5, 1), (7, B4, 1), (8, A4, 1), (9, G4, 1), (10, A4, 1), (11, B4, 1)],
    11: [(6, E5, 1), (7, D5, 1), (8, B4, 1)],
}

# Bass root and the note on the third beat, per bar.
BASS = [(D3, A2), (G2, D3), (A2, E3), (A2, E3), (D3, A2), (G2, D3), (A2, E3), (D3, A2),
        (E3, B2), (E3, A2), (A2, E3), (A2, E3), (D3, A2), (G2, D3), (A2, E3), (D3, None)]

# Janggu strokes per eighth: deong (both heads), deok (stick head), kung (palm head), gi (light).
BASIC = {0: 'deong', 2: 'gi', 3: 'deok', 5: 'gi', 6: 'kung', 8: 'gi', 9: 'deok'}
FILL = {0: 'deong', 2: 'gi', 3: 'deok', 5: 'gi', 6: 'kung', 7: 'gi', 8: 'deok', 9: 'kung', 10: 'deok', 11: 'gi'}
LAST = {0: 'deong', 3: 'deok', 6: 'kung', 8: 'gi', 9: 'deok'}  # the cycle runs on, softly, into the seam

CH_KOTO, CH_FLUTE, CH_BASS, CH_BUK, CH_DRUMS = 0, 1, 2, 3, 9
KOTO, SHAKUHACHI, TAIKO = 107, 77, 116
HI_BONGO, SIDE_STICK, LOW_CONGA, OPEN_HI_CONGA = 60, 37, 64, 63


class Score:
    """Timed MIDI events per channel, merged into one track at the end."""

    def __init__(self, seed):
        self.events = []   # (tick, order, message)
        self.rng = random.Random(seed)
        self.order = 0

    def add(self, tick, msg):
        self.events.append((max(0, int(tick)), self.order, msg))
        self.order += 1

    def note(self, ch, tick, length, pitch, vel, jitter=True):
        if jitter:
            tick += self.rng.randint(-4, 4)
            vel += self.rng.randint(-5, 5)
        vel = max(1, min(127, vel))
        self.add(tick, mido.Message('note_on', channel=ch, note=pitch, velocity=vel))
        self.add(tick + length, mido.Message('note_off', channel=ch, note=pitch, velocity=0))

    def control(self, ch, tick, number, value):
        self.add(tick, mido.Message('control_change', channel=ch, control=number, value=int(value)))

    def bend(self, ch, tick, value):
        self.add(tick, mido.Message('pitchwheel', channel=ch, pitch=max(-8192, min(8191, int(value)))))

    def track(self):
        t = mido.MidiTrack()
        last = 0
        for tick, _, msg in sorted(self.events, key=lambda e: (e[0], e[1])):
            t.append(msg.copy(time=tick - last))
            last = tick
        return t


CENTS = 8192 / 200.0  # pitch-wheel units per cent (default range: 2 semitones)


def flute_note(s, start, length, pitch, vel, phrase_end):
    """A daegeum-like long tone: a swell, vibrato that widens as the note is
    held, and at a phrase end a fall of a semitone before it stops."""
    s.note(CH_FLUTE, start, length - 6, pitch, vel, jitter=False)
    s.bend(CH_FLUTE, start, 0)
    if length < 3 * EIGHTH:
        s.control(CH_FLUTE, start, 11, 108)
        return
    s.control(CH_FLUTE, start, 11, 92)
    steps = length // 12
    vib_from = int(steps * 0.35)
    fall_from = int(steps * 0.8) if phrase_end else steps + 1
    for i in range(1, steps):
        tick = start + i * 12
        s.control(CH_FLUTE, tick, 11, min(118, 92 + 30 * i / max(1, vib_from)))
        if i >= vib_from:
            depth = 28 * min(1.0, (i - vib_from) / 20.0)
            phase = 2 * math.pi * 4.8 * (i - vib_from) * 12 / 960.0
            value = depth * CENTS * math.sin(phase)
            if i >= fall_from:
                value -= 100 * CENTS * (i - fall_from) / max(1, steps - fall_from)
            s.bend(CH_FLUTE, tick, value)


def build(seed=1225):
    s = Score(seed)
    # Set-up: instruments, levels, pans and reverb sends.
    # Channel volumes set the mix: the flute leads, koto and janggu about
    # 5 LU under it, bass 6, buk 9.
    for ch, prog, vol, pan, rev in ((CH_KOTO, KOTO, 127, 42, 45), (CH_FLUTE, SHAKUHACHI, 100, 84, 60),
                                    (CH_BASS, KOTO, 112, 60, 30), (CH_BUK, TAIKO, 110, 64, 30),
                                    (CH_DRUMS, 0, 127, 64, 28)):
        s.add(0, mido.Message('program_change', channel=ch, program=prog))
        s.control(ch, 0, 7, vol)
        s.control(ch, 0, 10, pan)
        s.control(ch, 0, 91, rev)
        s.control(ch, 0, 93, 0)
        s.control(ch, 0, 11, 110)

    for bar in range(BARS):
        t0 = bar * BAR
        last_bar = bar == BARS - 1
        # Melody.
        pos = 0
        notes = MELODY[bar]
        assert sum(n[1] for n in notes) == 12, bar
        for i, (pitch, length) in enumerate(notes):
            if pitch is not None:
                following = notes[i + 1][0] if i + 1 < len(notes) else 'next'
                phrase_end = following is None or (bar % 4 == 3 and i == len(notes) - 1)
                vel = 96 if pos % 3 == 0 else 84
                flute_note(s, t0 + pos * EIGHTH, length * EIGHTH, pitch, vel, phrase_end)
            pos += length
        # Koto: heterophony an octave below the melody on each beat, with a
        # light pluck before the next beat, and runs where the flute rests.
        for beat in range(4):
            eighth = beat * 3
            if last_bar and eighth > 6:
                break
            pitch = sounding(notes, eighth)
            if pitch is None:
                continue
            s.note(CH_KOTO, t0 + eighth * EIGHTH, 2 * EIGHTH, pitch - 12, 92 if beat % 2 == 0 else 80)
            if beat in (0, 2) and not last_bar:
                s.note(CH_KOTO, t0 + (eighth + 2) * EIGHTH, EIGHTH, sounding(notes, eighth + 2) or pitch, 62)
        for eighth, pitch, length in KOTO_RUNS.get(bar, []):
            s.note(CH_KOTO, t0 + eighth * EIGHTH, length * EIGHTH, pitch, 86)
        # Bass.
        root, third_beat = BASS[bar]
        s.note(CH_BASS, t0, 5 * EIGHTH, root, 96)
        if third_beat is not None:
            s.note(CH_BASS, t0 + 6 * EIGHTH, 3 * EIGHTH, third_beat, 84)
        # Drums.
        pattern = LAST if last_bar else (FILL if bar % 4 == 3 else BASIC)
        soft = 0.7 if last_bar else 1.0
        for eighth, stroke in sorted(pattern.items()):
            janggu(s, t0 + eighth * EIGHTH, stroke, soft)
        # Buk on the first beat of every cycle, a second stroke on the kung.
        s.note(CH_BUK, t0, 2 * EIGHTH, D2, int(100 * soft))
        if not last_bar:
            s.note(CH_BUK, t0 + 6 * EIGHTH, 2 * EIGHTH, D2, 70)

    mid = mido.MidiFile(type=1, ticks_per_beat=TICKS_PER_QUARTER)
    meta = mido.MidiTrack()
    meta.append(mido.MetaMessage('set_tempo', tempo=TEMPO_US, time=0))
    meta.append(mido.MetaMessage('time_signature', numerator=12, denominator=8, time=0))
    meta.append(mido.MetaMessage('end_of_track', time=0))
    mid.tracks.append(meta)
    track = s.track()
    # One more bar of silence, so the render keeps the tails, cut off later.
    end = BARS * BAR + BAR - sum(m.time for m in track)
    track.append(mido.MetaMessage('end_of_track', time=max(0, end)))
    mid.tracks.append(track)
    return mid


def sounding(notes, eighth):
    """The melody pitch sounding at `eighth` of a bar (None in a rest)."""
    pos = 0
    for pitch, length in notes:
        if pos <= eighth < pos + length:
            return pitch
        pos += length
    return None


def janggu(s, tick, stroke, level):
    def hit(note, vel):
        s.note(CH_DRUMS, tick, EIGHTH, note, int(vel * level))
    if stroke == 'deong':
        hit(LOW_CONGA, 108)
        hit(HI_BONGO, 96)
        hit(SIDE_STICK, 50)
    elif stroke == 'deok':
        hit(HI_BONGO, 92)
        hit(SIDE_STICK, 46)
    elif stroke == 'kung':
        hit(LOW_CONGA, 100)
    elif stroke == 'gi':
        hit(HI_BONGO, 44)
