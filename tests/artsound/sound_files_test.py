#!/usr/bin/python3
# Needs /usr/bin/python3 (the generator it re-runs uses Debian's python3-mido).
"""Checks the generated sounds in DIR/sound by measurement.

    sound_files_test.py DIR files|music|effects|reproduces

files       each of the eleven exists, decodes at 44.1 kHz, lasts as long as
            its moment allows, peaks at or below -1 dBFS, and starts and
            ends without a click
music       the loop's loudness, and a quiet seam at both ends
effects     the effects sit at one level (their loudest 200 ms)
reproduces  running the generator again gives the same bytes
"""
import filecmp
import os
import shutil
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'art', 'sound'))
import audiotools as at  # noqa: E402
import gen_sounds  # noqa: E402

# Length range (s) of each sound, from the moment it plays in.
LENGTHS = {
    'bgm.mp3': (30.0, 60.5),     # the loop
    'click.wav': (0.02, 0.12),   # every button press
    'move.wav': (0.1, 0.35),     # one hop, knocking as the piece arrives
    'select.wav': (0.1, 0.6),
    'turn.wav': (0.2, 0.6),      # each turn's announcement
    'nice.wav': (0.2, 0.6),      # Yut/Mo, capture, home
    'cry.wav': (0.2, 0.6),       # Nack, wasted BackDo
    'throw.wav': (0.8, 1.3),     # the 1 s stick tumble, landing at 0.69 s
    'start.wav': (0.5, 1.6),     # 1.6 s before the first turn
    'win.wav': (1.0, 3.0),       # the game is over, music stopped
    'lose.wav': (0.5, 2.0),
}
PEAK_MAX_DB = -1.0
EDGE_MAX_DB = -40.0          # the last 5 ms, and the very first sample
EFFECT_LEVEL = (-23.5, -13.0)  # LUFS of the loudest 200 ms
MUSIC_LUFS = (-20.0, -16.0)
MUSIC_RMS_DB = (-23.0, -18.0)
SEAM_S = 0.1                 # the music's last and first 0.1 s ...
SEAM_MAX_DB = -40.0          # ... stay below this


class Failures:
    def __init__(self):
        self.items = []

    def check(self, ok, message):
        if not ok:
            self.items.append(message)

    def done(self):
        for m in self.items:
            print('FAIL: ' + m)
        return 1 if self.items else 0


def in_range(value, bounds):
    return bounds[0] <= value <= bounds[1]


def check_files(folder, f):
    f.check(sorted(LENGTHS) == sorted(gen_sounds.SOUNDS), 'the table names other sounds than the generator')
    for name in gen_sounds.SOUNDS:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            f.check(False, name + ' is missing')
            continue
        channels, rate, data = at.samples(path)
        f.check(rate == at.RATE, '%s: rate %d' % (name, rate))
        f.check(len(data) > 0, name + ' decodes to nothing')
        if not data:
            continue
        length = len(data) / channels / rate
        f.check(in_range(length, LENGTHS[name]), '%s: %.3f s, not in %s' % (name, length, LENGTHS[name]))
        peak = at.db(max(abs(v) for v in data))
        f.check(peak <= PEAK_MAX_DB, '%s: peak %.2f dBFS' % (name, peak))
        first = at.db(max(abs(v) for v in data[:channels]))
        _, tail = at.edge_levels(path, 0.005)
        f.check(first <= EDGE_MAX_DB, '%s: first sample at %.1f dBFS (a click)' % (name, first))
        f.check(at.db(tail) <= EDGE_MAX_DB, '%s: last 5 ms at %.1f dBFS (a click)' % (name, at.db(tail)))


def check_music(folder, f):
    path = os.path.join(folder, 'bgm.mp3')
    lufs = at.integrated_loudness(path)
    f.check(in_range(lufs, MUSIC_LUFS), 'music at %.1f LUFS' % lufs)
    rms = at.stats(path)['RMS lev dB']
    f.check(in_range(rms, MUSIC_RMS_DB), 'music RMS %.1f dBFS' % rms)
    _, tail = at.edge_levels(path, SEAM_S)
    f.check(at.db(tail) <= SEAM_MAX_DB, 'music ends at %.1f dBFS: the loop seam is loud' % at.db(tail))
    head, _ = at.edge_levels(path, 0.02)
    # MP3 decoding puts about 25 ms of encoder delay first; those must be quiet.
    f.check(at.db(head) <= SEAM_MAX_DB, 'music starts at %.1f dBFS: the loop seam is loud' % at.db(head))


def check_effects(folder, f):
    for name in gen_sounds.SOUNDS:
        if name.endswith('.wav'):
            level = at.max_momentary_loudness(os.path.join(folder, name), 0.2)
            f.check(in_range(level, EFFECT_LEVEL), '%s: level %.1f LUFS, not in %s' % (name, level, EFFECT_LEVEL))


def check_reproduces(folder, f):
    again = tempfile.mkdtemp(prefix='qv-sound-again-')
    try:
        gen_sounds.generate(again)
        for name in gen_sounds.SOUNDS:
            a, b = os.path.join(folder, name), os.path.join(again, 'sound', name)
            f.check(os.path.exists(a) and filecmp.cmp(a, b, shallow=False), name + ' differs between runs')
    finally:
        shutil.rmtree(again, ignore_errors=True)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    folder = os.path.join(argv[0], 'sound')
    f = Failures()
    {'files': check_files, 'music': check_music, 'effects': check_effects,
     'reproduces': check_reproduces}[argv[1]](folder, f)
    return f.done()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
