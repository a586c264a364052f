"""Runs the quorvel program's shell as a player would: headless under
scripts and, when Xvfb and xdotool are there, in a real window driven by
xdotool. QUORVEL is the test-only quorvel-shell-demo (the program around the
engine's demo scene); the game's own screens are tested in tests/flow/.

usage: quorvel_program_test.py QUORVEL CASE   (CASE: headless | errors | window)
Exit 0 passes, 77 skips (CTest SKIP_RETURN_CODE), anything else fails.

Index: helpers (letterbox arithmetic, colours, running) · headless ·
errors · window (Xvfb, xdotool, F12 screenshots as barriers)"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngcheck import mean_color, read_png  # noqa: E402

QUORVEL = sys.argv[1]
SKIP = 77

# The token sits at design point (320, 584) when it is not bobbing; the
# bob is ±10 points, well inside its 92-point radius.
TOKEN = (320, 584)


def token_pixel(design_w, design_h, window_w, window_h):
    """Where the token's middle lands in a window of that size (letterbox)."""
    s = min(window_w / design_w, window_h / design_h)
    ox, oy = (window_w - round(design_w * s)) // 2, (window_h - round(design_h * s)) // 2
    return int(ox + TOKEN[0] * s), int(oy + (design_h - TOKEN[1]) * s)


def is_red(c):
    return c[0] > c[2] + 60


def is_blue(c):
    return c[2] > c[0] + 60 and c[2] > c[1] + 20


def is_green(c):
    return c[1] > c[0] + 60 and c[1] > c[2] + 20


def run(args, script=None, env=None, timeout=120):
    """Runs the program, with `script` (text) written to a file for --script."""
    path = None
    if script is not None:
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(script)
            path = f.name
        args = args + ["--script", path]
    try:
        return subprocess.run([QUORVEL] + args, capture_output=True, text=True, timeout=timeout, env=env)
    finally:
        if path:
            os.unlink(path)


def check(cond, what):
    if not cond:
        print("FAIL:", what)
        sys.exit(1)


def case_headless():
    d = tempfile.mkdtemp()
    env = dict(os.environ)
    env.pop("DISPLAY", None)  # needs no display
    script = f"""# colour button by path, then by point; a dialog typed into
wait 3
screenshot {d}/before.png
tap menu/btColor
wait 20
screenshot {d}/after.png
tap 320 250
wait 20
screenshot {d}/again.png
tap menu/btName
wait 1
type 민준
key enter
wait 2
key back
wait 2
tap dialog/btCancel
wait 2
shake
wait 12
quit
"""
    p = run(["--headless", "--fast", "--seed", "7", "--data-dir", d], script, env)
    check(p.returncode == 0, f"headless run exit {p.returncode}: {p.stderr}")
    check("Demo: name entered: 민준" in p.stderr, f"typed name: {p.stderr}")
    check("Demo: shake 1" in p.stderr and "Demo: shake 2" not in p.stderr, f"one shake: {p.stderr}")
    w, h, before = read_png(f"{d}/before.png", 400)
    check((w, h) == (640, 960), f"screenshot size {w}x{h}")
    _, _, after = read_png(f"{d}/after.png", 400)
    _, _, again = read_png(f"{d}/again.png", 400)
    px = token_pixel(640, 960, 640, 960)
    check(is_red(mean_color(before, *px)), f"token red at start: {mean_color(before, *px)}")
    check(is_blue(mean_color(after, *px)), f"token blue after a tap: {mean_color(after, *px)}")
    check(is_green(mean_color(again, *px)), f"token green after the second tap: {mean_color(again, *px)}")
    # A letterboxed surface maps design points the same way; a script may
    # start with a path, the first scene is up by then.
    p = run(["--headless", "--fast", "--size", "600x720"],
            f"tap menu/btColor\nwait 20\nscreenshot {d}/small.png\n", env)
    check(p.returncode == 0, f"small run exit {p.returncode}: {p.stderr}")
    w, h, small = read_png(f"{d}/small.png", 300)
    check((w, h) == (600, 720), f"small size {w}x{h}")
    check(is_blue(mean_color(small, *token_pixel(640, 960, 600, 720), r=3)), "small surface: token blue")
    # SIGTERM ends a headless run as closing the window would.
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("wait 3600000\n")
    game = subprocess.Popen([QUORVEL, "--headless", "--script", f.name], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    game.stderr.readline()  # the audio line: launched, the handler is in place
    game.terminate()
    try:
        game.communicate(timeout=20)
    finally:
        os.unlink(f.name)
    check(game.returncode == 0, f"exit {game.returncode} after SIGTERM")
    shutil.rmtree(d)


def case_errors():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    cases = [
        (["--bogus"], None, 2, "unknown argument '--bogus'"),
        (["--size", "12"], None, 2, "--size wants"),
        (["--headless", "--fast"], "wait 1\nfly 3\n", 2, ": line 2: unknown step 'fly'"),
        (["--headless", "--fast"], "wait 1\n\ntap menu/btNothing\n", 3, ": line 3: no node 'menu/btNothing'"),
        (["--headless", "--fast"], "type abc\n", 3, ": line 1: no text entry is open"),
        (["--headless", "--fast"], "screenshot /nonexistent-dir/x.png\n", 3, ": line 1: cannot write screenshot"),
    ]
    for args, script, code, text in cases:
        p = run(args, script, env)
        check(p.returncode == code, f"{args} {script!r}: exit {p.returncode}, want {code}; {p.stderr}")
        check(text in p.stderr, f"{args} {script!r}: stderr {p.stderr!r} lacks {text!r}")
    p = run(["--headless", "--script", "/nonexistent/script.txt"], None, env)
    check(p.returncode == 2 and "cannot read script" in p.stderr, f"missing script: {p.stderr}")
    p = subprocess.run([QUORVEL, "--help"], capture_output=True, text=True, timeout=20)
    check(p.returncode == 0 and "--headless" in p.stdout, "help")


def xdotool(*args, timeout=20):
    return subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True,
                          timeout=timeout).stdout.strip()


def wait_for_files(folder, count, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        shots = sorted(f for f in os.listdir(folder) if f.startswith("screenshot-"))
        if len(shots) >= count:
            time.sleep(0.2)  # written atomically enough for a PNG of this size, but let it finish
            return [os.path.join(folder, s) for s in shots]
        time.sleep(0.1)
    check(False, f"no screenshot #{count} in {folder}")


def case_window():
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: Xvfb or xdotool missing")
        sys.exit(SKIP)
    d = tempfile.mkdtemp()
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(wfd)
    game = None
    try:
        display = os.read(rfd, 16).decode().strip()
        check(display, "Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + display)
        # No sound card: a driver that cannot exist stands for one.
        env["SDL_AUDIODRIVER"] = "no_such_sound_card"
        # A 600 × 720 window: the design is letterboxed at 0.75 with bars left and right.
        game = subprocess.Popen([QUORVEL, "--size", "600x720", "--data-dir", d], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        os.environ["DISPLAY"] = ":" + display
        wid = xdotool("search", "--sync", "--name", "^Quorvel$").split("\n")[0]
        check(wid, "no window named Quorvel")
        time.sleep(0.5)
        shots = []

        def shot(rows=300):
            """F12, then wait for the file. Input reaches the program in order
            and the shot is taken after the frame that handled what came
            before it, so a shot also marks that earlier input as done."""
            xdotool("key", "--window", wid, "F12")
            shots.append(wait_for_files(d, len(shots) + 1)[len(shots)])
            return read_png(shots[-1], rows)

        px = token_pixel(640, 960, 600, 720)
        _, _, a = shot()
        # The middle of "Change colour": design (320, 250) → window (300, 532).
        xdotool("mousemove", "--window", wid, 300, 532, "click", 1)
        w, h, b = shot()
        check((w, h) == (600, 720), f"window screenshot {w}x{h}")
        check(is_red(mean_color(a, *px, r=3)), f"token red before the click: {mean_color(a, *px, r=3)}")
        check(is_blue(mean_color(b, *px, r=3)), f"token blue after the click: {mean_color(b, *px, r=3)}")
        # Resized to 480 × 960 the picture is letterboxed above and below
        # (scale 0.75, 120 pixels of bar on top); the same button is now at
        # window (240, 652) and the token turns green.
        xdotool("windowsize", wid, 480, 960)
        time.sleep(0.5)
        shot()
        xdotool("mousemove", "--window", wid, 240, 652, "click", 1)
        w, h, e = shot(450)
        tall = token_pixel(640, 960, 480, 960)
        check((w, h) == (480, 960), f"resized screenshot {w}x{h}")
        check(is_green(mean_color(e, *tall, r=3)), f"token green after resize + click: {mean_color(e, *tall, r=3)}")
        xdotool("windowsize", wid, 600, 720)
        time.sleep(0.5)
        shot()
        # "Show a message" (design y 160 → window y 600) opens the engine-drawn
        # box over the token; Return presses its OK.
        xdotool("mousemove", "--window", wid, 300, 600, "click", 1)
        _, _, c = shot()
        panel = mean_color(c, *px, r=3)
        check(min(panel) > 180, f"dialog panel over the token: {panel}")
        xdotool("key", "--window", wid, "Return")
        # "Enter your name" (design y 70 → window y 667); typed Korean comes
        # through SDL's text input once the entry is open.
        xdotool("mousemove", "--window", wid, 300, 667, "click", 1)
        shot()
        xdotool("type", "--window", wid, "--delay", 120, "Kim 민준")
        xdotool("key", "--window", wid, "Return")
        # Escape asks whether to quit; Enter answers OK and the program ends.
        xdotool("key", "--window", wid, "Escape")
        shot()
        xdotool("key", "--window", wid, "Return")
        out, err = game.communicate(timeout=20)
        check(game.returncode == 0, f"window run exit {game.returncode}: {err}")
        check("playing silently" in err, f"no silent-audio line: {err}")
        # xdotool types a character missing from the keyboard map by remapping
        # a spare key for a moment; a slow program (a sanitizer build) can
        # read the key after the map moved on and lose that character. The
        # Latin part must arrive; the Korean is reported when it did not.
        check("name entered: Kim" in err, f"typed name not taken: {err}")
        if "name entered: Kim 민준" not in err:
            print("note: some Korean keystrokes from xdotool were lost (keymap race)")
        game = None
    finally:
        if game:
            game.kill()
            _, err = game.communicate()
            print("program's stderr:", err[-3000:])
        xvfb.terminate()
        xvfb.wait()
        os.close(rfd)
        shutil.rmtree(d, ignore_errors=True)


{"headless": case_headless, "errors": case_errors, "window": case_window}[sys.argv[2]]()
print("ok")
