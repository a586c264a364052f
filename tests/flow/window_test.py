"""The quorvel program in a real window under Xvfb, driven by xdotool as a
player drives it: launch -> logo -> main screen (music switched off) ->
2 players -> lobby -> Play -> a game in progress (seat 0 throws with the
space key, the computer answers). Then the window's close button: the
program ends at once with status 0, asks nothing, and the switch it was
given and the game it started are saved.

usage: window_test.py QUORVEL     exit 0 passes, 77 skips (no Xvfb or xdotool)

The window is 480 x 720: the 640 x 960 design at 0.75, no bars."""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'app'))
from pngcheck import mean_color, read_png  # noqa: E402

QUORVEL = sys.argv[1]
SKIP = 77
SCALE = 0.75


def at(x, y):
    """Window pixel of a design point (origin bottom left, y up)."""
    return int(x * SCALE), int((960 - y) * SCALE)


def check(cond, what):
    if not cond:
        print('FAIL:', what)
        sys.exit(1)


def xdotool(*args):
    return subprocess.run(['xdotool'] + [str(a) for a in args], capture_output=True, text=True,
                          timeout=20).stdout.strip()


def close_window(display, wid):
    """What the window manager's close button sends: a WM_DELETE_WINDOW
    client message (xdotool of this Debian has no command for it)."""
    x11 = ctypes.cdll.LoadLibrary('libX11.so.6')
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                    ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                    ('format', ctypes.c_int), ('data', ctypes.c_long * 5), ('pad', ctypes.c_long * 12)]

    dpy = x11.XOpenDisplay(display.encode())
    check(dpy, 'cannot open the X display')
    ev = ClientMessage()
    ev.type = 33  # ClientMessage
    ev.window = wid
    ev.message_type = x11.XInternAtom(dpy, b'WM_PROTOCOLS', 0)
    ev.format = 32
    ev.data[0] = x11.XInternAtom(dpy, b'WM_DELETE_WINDOW', 0)
    ev.data[1] = 0  # CurrentTime
    x11.XSendEvent(dpy, wid, 0, 0, ctypes.byref(ev))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


def differs(a, b, points, by=40):
    """How many of the points differ by more than `by` in some channel."""
    n = 0
    for x, y in points:
        ca, cb = mean_color(a, x, y, r=3), mean_color(b, x, y, r=3)
        if max(abs(p - q) for p, q in zip(ca, cb)) > by:
            n += 1
    return n


def main():
    if not shutil.which('Xvfb') or not shutil.which('xdotool'):
        print('skipped: Xvfb or xdotool missing')
        return SKIP
    d = tempfile.mkdtemp()
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(wfd), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(wfd)
    game = None
    try:
        display = ':' + os.read(rfd, 16).decode().strip()
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER='no_such_sound_card')
        os.environ['DISPLAY'] = display
        started = time.time()
        game = subprocess.Popen([QUORVEL, '--size', '480x720', '--data-dir', d], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        wid = xdotool('search', '--sync', '--name', '^Quorvel$').split('\n')[0]
        check(wid, 'no window named Quorvel')
        shots = []

        def shot():
            """F12, then wait for the file: input reaches the program in order,
            so a shot also marks the input before it as handled."""
            xdotool('key', '--window', wid, 'F12')
            end = time.time() + 20
            while time.time() < end:
                files = sorted(f for f in os.listdir(d) if f.startswith('screenshot-'))
                if len(files) > len(shots):
                    time.sleep(0.2)
                    shots.append(os.path.join(d, files[len(shots)]))
                    return read_png(shots[-1])[2]
                time.sleep(0.1)
            check(False, 'no screenshot')

        def click(x, y):
            xdotool('mousemove', '--window', wid, *at(x, y))
            xdotool('click', '--window', wid, 1)

        def shot_until(ok, what, timeout=30):
            """Screenshots until ok(picture) holds (a loaded machine may be slow)."""
            end = time.time() + timeout
            while True:
                picture = shot()
                if ok(picture):
                    return picture
                check(time.time() < end, what)
                time.sleep(0.3)

        def red(p, x, y):
            c = mean_color(p, *at(x, y), r=3)
            return c[0] > c[2] + 60

        def blue(p, x, y):
            c = mean_color(p, *at(x, y), r=3)
            return c[2] > c[0] + 40

        whole = [at(x, y) for x in range(40, 640, 60) for y in range(60, 960, 60)]
        # The logo, then the main screen after 1.5 s: its red Start button.
        main = shot_until(lambda p: red(p, 320, 228), 'the main screen with its red Start button')
        # Music off (the middle of the three bottom buttons), then Start.
        click(320, 62)
        shot()
        click(320, 228)
        types = shot_until(lambda p: blue(p, 320, 700) and not red(p, 320, 228),
                           'the game types slid in (2 Players is blue)')
        click(320, 700)  # 2 Players
        lobby = shot_until(lambda p: differs(types, p, whole) >= 20, 'the lobby took the main screen\'s place')
        time.sleep(0.3)
        click(506, 56)  # Play
        table = shot_until(lambda p: differs(lobby, p, whole) >= 20, 'the table took the lobby\'s place')
        # Seat 0 throws by key whenever it is asked; the computer plays its turns.
        for _ in range(12):
            xdotool('key', '--window', wid, 'space')
            time.sleep(0.7)
        later = shot()
        check(differs(table, later, whole, by=30) >= 3, 'the game moved on')

        close_window(display, int(wid))
        try:
            out, err = game.communicate(timeout=15)
        except subprocess.TimeoutExpired:
            check(False, 'the close button did not end the program (a question?)')
        check(game.returncode == 0, f'exit {game.returncode}: {err[-2000:]}')
        game = None
        with open(os.path.join(d, 'config.cfg')) as f:
            config = f.read()
        check('BGM="false"' in config, f'the music switch was kept: {config}')
        check(os.path.exists(os.path.join(d, 'game.cfg')), 'the game was saved when it started')
        leftovers = [f for f in os.listdir(d) if '.tmp' in f]
        check(not leftovers, f'no temporary files left: {leftovers}')
        print(f'ok ({time.time() - started:.1f} s)')
        return 0
    finally:
        if game:
            game.kill()
            _, err = game.communicate()
            print("program's stderr:", err[-3000:])
        xvfb.terminate()
        xvfb.wait()
        os.close(rfd)
        if os.environ.get('QV_KEEP_SHOTS'):
            shutil.copytree(d, os.environ['QV_KEEP_SHOTS'], dirs_exist_ok=True)
        shutil.rmtree(d, ignore_errors=True)


sys.exit(main())
