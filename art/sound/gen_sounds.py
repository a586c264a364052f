#!/usr/bin/python3
# Needs /usr/bin/python3: the MIDI score is written with Debian's python3-mido.
"""Makes the game's eleven sounds: the music loop "bgm.mp3" and ten effects.

    /usr/bin/python3 art/sound/gen_sounds.py [--out DIR]

writes DIR/sound/<name> for every name in SOUNDS (DIR defaults to the
git-ignored Resources/gen, which the game searches before Resources/).
The art build calls generate(DIR) the same way. The same tools give the
same bytes on every run: sox runs with fixed seeds and no dither, fluidsynth
renders offline on one core, lame writes no time stamps.

Tools: sox (with its MP3 format for checks), fluidsynth with the GM sound
font FluidR3_GM.sf2 (MIT; its licence ships as
Resources/sound/FluidR3_GM-LICENSE.txt), lame.
"""
import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiotools as at  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SYSTEM_PYTHON = '/usr/bin/python3'
DEFAULT_OUT = os.path.join(ROOT, 'Resources', 'gen')

# The files the sound manager preloads, in its order.
SOUNDS = ['bgm.mp3', 'click.wav', 'cry.wav', 'lose.wav', 'move.wav', 'nice.wav',
          'select.wav', 'start.wav', 'throw.wav', 'turn.wav', 'win.wav']

PEAK_CEILING_DB = -1.2      # effects and music stay below -1 dBFS, with room for rounding
MUSIC_TARGET_LUFS = -18.0
MUSIC_MP3_PEAK_DB = -1.5    # decoding an MP3 can overshoot the source's peak a little
EFFECT_WINDOW_S = 0.2       # the effects' level is their loudest 200 ms


def _level_gain(path, target, window=None, ceiling=PEAK_CEILING_DB):
    """The gain (dB) that brings `path` to `target` loudness, limited so its
    peak stays at `ceiling`."""
    loud = at.max_momentary_loudness(path, window) if window else at.integrated_loudness(path)
    peak = at.stats(path)['Pk lev dB']
    return min(target - loud, ceiling - peak)


def make_effect(w, name, dest):
    import sfx
    build, target, fade_out = sfx.EFFECTS[name]
    raw = build(w)
    length = at.stats(raw)['Length s']
    # A 1 ms fade-in and a fade-out to the last sample, so neither end clicks.
    shaped = w.apply(raw, 'fade', 'h', 0.001, '%.6f' % length, '%.6f' % fade_out)
    gain = _level_gain(shaped, target, EFFECT_WINDOW_S)
    at.sox(shaped, '-b', 16, '-e', 'signed-integer', dest, 'gain', '%.2f' % gain)


def make_music(w, dest):
    import music
    mid_path = os.path.join(w.folder, 'bgm.mid')
    music.build().save(mid_path)
    raw = os.path.join(w.folder, 'bgm.raw')
    at.run(['fluidsynth', '-ni', '-q', '-g', '0.6', '-r', str(at.RATE), '-o', 'synth.cpu-cores=1',
            '-T', 'raw', '-O', 'float', '-E', 'little', '-F', raw, at.SOUNDFONT, mid_path])
    # A fast linked compressor (4:1 above -18 dBFS, after halving) takes
    # only the drums' sharpest strokes down, so the loop reaches its loudness
    # under the ceiling. No look-ahead: sox's compand fails on stereo with
    # one, and a delay would shift the loop. Then exactly sixteen cycles, a
    # 4 ms fade-in and a 0.35 s fade-out into the seam.
    loop = w.new()
    at.sox('-t', 'f32', '-r', at.RATE, '-c', 2, raw, *at.FLOAT, loop,
           'vol', 0.5, 'compand', '0.0005,0.1', '6:-60,-60,-18,-18,0,-13.5', 0, -90, 0,
           'trim', 0, music.LENGTH_S, 'fade', 't', 0.004, music.LENGTH_S, 0.35)
    gain = _level_gain(loop, MUSIC_TARGET_LUFS, ceiling=MUSIC_MP3_PEAK_DB)
    pcm = w.new()
    at.sox(loop, '-b', 16, '-e', 'signed-integer', pcm, 'gain', '%.2f' % gain)
    at.run(['lame', '--quiet', '--cbr', '-b', '128', '-q', '2', '--noreplaygain', pcm, dest])


def _has_mido():
    try:
        import mido  # noqa: F401
    except ImportError:
        return False
    return True


def generate(out_dir):
    """Writes every file of SOUNDS into out_dir/sound/; returns their paths.
    Called from an interpreter without mido (the art build runs whichever
    python3 comes first), it runs itself under /usr/bin/python3."""
    if not _has_mido() and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        at.run([SYSTEM_PYTHON, os.path.abspath(__file__), '--out', out_dir])
        return [os.path.join(out_dir, 'sound', name) for name in SOUNDS]
    import sfx
    folder = os.path.join(out_dir, 'sound')
    os.makedirs(folder, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix='qv-sound-')
    written = []
    try:
        w = sfx.Workshop(scratch)
        for name in SOUNDS:
            tmp = os.path.join(scratch, 'out-' + name)
            if name == 'bgm.mp3':
                make_music(w, tmp)
            else:
                make_effect(w, name, tmp)
            dest = os.path.join(folder, name)
            shutil.move(tmp, dest)
            written.append(dest)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return written


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=DEFAULT_OUT, help='output folder (sound/ is made under it)')
    args = parser.parse_args(argv)
    for path in generate(args.out):
        print(os.path.relpath(path, args.out))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
