"""Small wrappers around sox, fluidsynth and lame, and the level measures the
sound generator and its tests share.

Every tool runs with an argument vector (no shell). sox always runs with -R
(fixed seeds for noise and dither) and -D (no dither), so the same inputs give
the same bytes on every run.
"""
import array
import math
import os
import re
import subprocess
import sys

RATE = 44100
SOUNDFONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
# Intermediate files are 32-bit float, so chains of effects lose nothing.
FLOAT = ['-e', 'floating-point', '-b', '32']


def run(args):
    """Runs a tool; its output is shown only when it fails."""
    p = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if p.returncode != 0:
        sys.stderr.write(p.stdout.decode(errors='replace') + p.stderr.decode(errors='replace'))
        raise RuntimeError('failed: ' + ' '.join(args))
    return p


def sox(*args):
    """Runs sox; any clipping on the way is an error, not a warning."""
    p = run(['sox', '-R', '-D', '-V2', *[str(a) for a in args]])
    if b'clipped' in p.stderr or b' FAIL ' in p.stderr:
        raise RuntimeError('sox clipped: ' + ' '.join(str(a) for a in args) + '\n' + p.stderr.decode())
    return p


def stats(path):
    """sox's stats of a file as a dict: 'Pk lev dB', 'RMS lev dB', 'Length s', ...
    (for several channels, the 'Overall' column)."""
    p = run(['sox', '-R', '-D', path, '-n', 'stats'])
    out = {}
    for line in p.stderr.decode().splitlines():
        m = re.match(r'^(\S.*?\S)\s{2,}(\S+)', line)
        if m:
            try:
                out[m.group(1)] = float(m.group(2))
            except ValueError:
                pass
    return out


def samples(path):
    """(channels, rate, interleaved float samples) of any file sox decodes."""
    info = run(['soxi', path]).stdout.decode()
    channels = int(re.search(r'Channels\s*:\s*(\d+)', info).group(1))
    rate = int(re.search(r'Sample Rate\s*:\s*(\d+)', info).group(1))
    raw = run(['sox', '-R', '-D', path, '-t', 'f32', '-']).stdout
    data = array.array('f')
    data.frombytes(raw)
    if sys.byteorder != 'little':
        data.byteswap()
    return channels, rate, data


def _k_weighting(rate):
    """The two biquads of the loudness K-weighting (ITU-R BS.1770) at `rate`,
    as sox 'biquad' arguments (b0 b1 b2 a0 a1 a2)."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = [1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return shelf, highpass


def _k_weighted_block_powers(path, block_s, hop_s):
    """Mean-square power (summed over channels) of K-weighted blocks of
    block_s seconds every hop_s seconds."""
    channels, rate, _ = samples(path)
    shelf, highpass = _k_weighting(rate)
    # sox filters in fixed point: 1/8 first, so the shelf's boost cannot clip.
    raw = run(['sox', '-R', '-D', path, '-t', 'f64', '-', 'vol', '0.125',
               'biquad', *['%.17g' % v for v in shelf], 'biquad', *['%.17g' % v for v in highpass]]).stdout
    data = array.array('d')
    data.frombytes(raw)
    if sys.byteorder != 'little':
        data.byteswap()
    data = array.array('d', (v * 8.0 for v in data))
    frames = len(data) // channels
    hop = int(round(hop_s * rate))
    per_block = int(round(block_s / hop_s))
    # Power of each hop-sized piece, then blocks as sums of consecutive pieces.
    pieces = []
    for start in range(0, frames - hop + 1, hop):
        seg = data[start * channels:(start + hop) * channels]
        pieces.append(math.fsum(v * v for v in seg) / hop)
    blocks = []
    for i in range(0, len(pieces) - per_block + 1):
        blocks.append(math.fsum(pieces[i:i + per_block]) / per_block)
    if not blocks and pieces:  # shorter than one block: the block is the sound and silence after it
        blocks.append(math.fsum(pieces) / per_block)
    return blocks


def _lufs(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else -float('inf')


def integrated_loudness(path):
    """Integrated loudness in LUFS (400 ms blocks, 75 % overlap, absolute gate
    -70 LUFS, relative gate -10 LU)."""
    blocks = [p for p in _k_weighted_block_powers(path, 0.4, 0.1) if _lufs(p) > -70]
    if not blocks:
        return -float('inf')
    gate = _lufs(sum(blocks) / len(blocks)) - 10
    kept = [p for p in blocks if _lufs(p) > gate]
    return _lufs(sum(kept) / len(kept))


def max_momentary_loudness(path, window_s=0.4):
    """The loudest K-weighted window of window_s seconds, in LUFS: how loud a
    short effect sounds at its strongest moment."""
    blocks = _k_weighted_block_powers(path, window_s, 0.01)
    return _lufs(max(blocks)) if blocks else -float('inf')


def edge_levels(path, span_s=0.01):
    """Peak absolute sample value (0..1) of the first and of the last span_s
    seconds: a sound that starts or ends abruptly clicks."""
    channels, rate, data = samples(path)
    n = int(span_s * rate) * channels
    head = max((abs(v) for v in data[:n]), default=0.0)
    tail = max((abs(v) for v in data[-n:]), default=0.0)
    return head, tail


def db(value):
    return 20 * math.log10(value) if value > 0 else -float('inf')
