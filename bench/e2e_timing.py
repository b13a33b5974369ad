#!/usr/bin/python3
"""End-to-end timings of the real editor, run by hand on a release build.

    bench/e2e_timing.py [--runs 5] [--program build/release/src/app/hotzonia ...]

Starts the program under a private Xvfb (1600x1000) with openbox and measures what a
user feels: start-up to first paint, opening a 20,000-area page until it is painted
(by watching the screen for marker colours), a burst of pointer moves over maps of
20,000, 2,000 and no areas (CPU time of the process, from /proc), dragging one area
across the big map, paging down at 800 %, and opening a 6000 x 4000 PNG. Each figure
is the median of several runs. Given several --program options, the runs alternate
between them, so a slow spell of the machine hits every program alike.

Needs Debian's python3, xvfb, openbox, xdotool and imagemagick (to write the pictures).
CPU time is summed over all of the process's threads from /proc/PID/task/*/schedstat,
in nanoseconds; lags are measured from the last input to the end of the process's last
busy stretch.
"""

import argparse
import ctypes
import ctypes.util
import math
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1600, 1000
PICTURE_W, PICTURE_H = 1600, 1200
MARKER = (0xFF, 0x00, 0xFF)  # the pictures' colour: magenta
VALUE = (0xA3, 0x46, 0x1D)  # the HTML pane's attribute values
SILVER = (0xC0, 0xC0, 0xC0)  # the empty picture host
# Areas cover the picture but for this many pixels at its left, whose colour marks the
# moment the picture (and with it, in the same paint, the areas) is on the screen.
MARKER_STRIP = 40

# X screen grabs ---------------------------------------------------------------------


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_char)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
        ("obdata", ctypes.c_void_p),
        ("create_image", ctypes.c_void_p),
        ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
        ("get_pixel", ctypes.c_void_p),
        ("put_pixel", ctypes.c_void_p),
        ("sub_image", ctypes.c_void_p),
        ("add_pixel", ctypes.c_void_p),
    ]


class Screen:
    """Grabs the root window straight from the X server: a few milliseconds a grab."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def grab(self):
        """The screen as BGRX bytes, 4 a pixel, SCREEN_W pixels a line."""
        image = self.x.XGetImage(self.dpy, self.root, 0, 0, SCREEN_W, SCREEN_H, 0xFFFFFFFF, 2)
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * SCREEN_H)
        finally:
            image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def find_colour(data, rgb, start=0, end=None):
    """Offset of the first pixel of that colour at or after start, or -1."""
    needle = bytes((rgb[2], rgb[1], rgb[0]))
    end = len(data) if end is None else end
    at = start - start % 4
    while True:
        at = data.find(needle, at, end)
        if at < 0 or at % 4 == 0:
            return at
        at += 4 - at % 4


def find_near(data, rgb, start=0, tolerance=0x20):
    """Offset of the first pixel within tolerance of the colour (anti-aliased text
    seldom shows its exact colour), or -1."""
    ranges = [re.escape(bytes([max(0, c - tolerance)])) + b"-" +
              re.escape(bytes([min(255, c + tolerance)])) for c in (rgb[2], rgb[1], rgb[0])]
    pattern = re.compile(b"".join(b"[" + r + b"]" for r in ranges) + b"(?:.)?", re.DOTALL)
    at = start - start % 4
    while True:
        match = pattern.search(data, at)
        if match is None:
            return -1
        if match.start() % 4 == 0:
            return match.start()
        at = match.start() + 1


def rfind_colour(data, rgb):
    needle = bytes((rgb[2], rgb[1], rgb[0]))
    end = len(data)
    while True:
        at = data.rfind(needle, 0, end)
        if at < 0 or at % 4 == 0:
            return at
        end = at + 2


def picture_box(data):
    """Screen rectangle (x0, y0, x1, y1) of the picture's visible part that pointer
    tests use: from its left edge (found by the marker colour) 1000 pixels wide, as far
    down as it shows."""
    first, last = find_colour(data, MARKER), rfind_colour(data, MARKER)
    if first < 0:
        raise RuntimeError("the picture is not on the screen")
    line = SCREEN_W * 4
    return (first % line // 4, first // line, first % line // 4 + 1000, last // line)


# The process ------------------------------------------------------------------------


def ticks(stat_line):
    """utime + stime from a /proc stat line, in clock ticks."""
    fields = stat_line.rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def cpu_ns(pid):
    """CPU time of every thread of the process so far, in nanoseconds: the live threads'
    to the nanosecond, plus what threads that have ended used (the process's own count,
    in clock ticks, less the live threads')."""
    total = 0
    live_ticks = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
                with open(f"/proc/{pid}/task/{task}/stat") as f:
                    live_ticks += ticks(f.read())
            except (FileNotFoundError, ProcessLookupError):
                pass
        with open(f"/proc/{pid}/stat") as f:
            ended_ticks = ticks(f.read()) - live_ticks
    except (FileNotFoundError, ProcessLookupError):
        return total
    return total + max(0, ended_ticks) * 1e9 / os.sysconf("SC_CLK_TCK")


def memory_mib(pid):
    facts = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                facts[key] = int(value.split()[0]) / 1024
    return facts


def wait_idle(pid, quiet=0.15, limit=30.0, since=None):
    """Waits until the process has used under 10 % of a core for `quiet` seconds; returns
    the time its last busy stretch ended (never before `since`)."""
    poll = 0.002
    start = time.monotonic()
    last_busy = since if since is not None else start
    before = cpu_ns(pid)
    before_t = time.monotonic()
    while time.monotonic() - start < limit:
        time.sleep(poll)
        now = time.monotonic()
        used = cpu_ns(pid)
        if used - before > 0.1 * (now - before_t) * 1e9:
            last_busy = now
        before, before_t = used, now
        if now - last_busy >= quiet:
            return last_busy
    raise RuntimeError("the program never went idle")


def xdo(env, *args):
    subprocess.run(["xdotool", *map(str, args)], env=env, check=True)


class Session:
    """A private X server with openbox, torn down at the end."""

    def __init__(self):
        for number in range(170, 230):
            if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(
                    f"/tmp/.X11-unix/X{number}"):
                break
        self.display = f":{number}"
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0",
                                      f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.05)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        self.screen = Screen(self.display)

    def close(self):
        self.screen.close()
        for p in (self.wm, self.xvfb):
            p.terminate()
            p.wait()


class Program:
    """One run of the editor with a configuration folder of its own."""

    def __init__(self, session, binary, argument=None):
        self.session = session
        self.config = tempfile.mkdtemp(prefix="hotzonia-e2e-")
        # Recovery files go there too: a run killed after a drag must not leave the next
        # run an offer of its map, nor leave anything in the user's own folders.
        env = dict(session.env, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.config)
        self.started = time.monotonic()
        self.process = subprocess.Popen([binary] + ([argument] if argument else []), env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid

    def wait_screen(self, ready, limit=60.0):
        """Grabs the screen until ready(grab) holds; returns the seconds since the start
        and the grab."""
        while time.monotonic() - self.started < limit:
            t = time.monotonic()
            data = self.session.screen.grab()
            if ready(data):
                return t - self.started, data
            if self.process.poll() is not None:
                raise RuntimeError("the program ended")
        raise RuntimeError("the screen never showed what was awaited")

    def close(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        shutil.rmtree(self.config, ignore_errors=True)
        # The next run must not find this one's window still on the screen.
        for _ in range(200):
            data = self.session.screen.grab()
            if find_colour(data, MARKER) < 0 and find_colour(data, SILVER) < 0:
                return
            time.sleep(0.01)


# Fixtures ---------------------------------------------------------------------------


def write_picture(path, width, height):
    """A picture in the marker colour, with a gradient below its top quarter so that a
    large one decodes like a real picture rather than one flat colour."""
    if os.path.exists(path):
        return
    subprocess.run(["convert", "-size", f"{width}x{height}", "xc:#FF00FF",
                    "(", "-size", f"{width}x{height * 3 // 4}", "gradient:#FF00FF-#2040A0",
                    "-attenuate", "0.3", "+noise", "Uniform", ")",
                    "-geometry", f"+0+{height // 4}", "-composite", "-depth", "8",
                    "PNG24:" + path], check=True)


def area_cell(count, index, width, height):
    """The grid cell (x0, y0, x1, y1) of an area, in picture pixels."""
    width -= MARKER_STRIP
    columns = max(1, round((count * width / height) ** 0.5))
    rows = -(-count // columns)
    cw, ch = width / columns, height / rows
    x0, y0 = MARKER_STRIP + int(index % columns * cw), int(index // columns * ch)
    return x0, y0, int(x0 + cw) - 1, int(y0 + ch) - 1


def area_tags(count, width, height):
    """Rectangles, circles and 20-point polygons in rotation, in a grid over the picture
    but for a strip at its left edge, where the picture's own colour shows."""
    lines = []
    for i in range(count):
        x0, y0, x1, y1 = area_cell(count, i, width, height)
        href = f'href="page{i}.html" alt="Area {i}"'
        kind = i % 3
        if kind == 0:
            lines.append(f'<area shape="rect" coords="{x0},{y0},{x1},{y1}" {href}>')
        elif kind == 1:
            r = max(1, min(x1 - x0, y1 - y0) // 2)
            lines.append(f'<area shape="circle" coords="{(x0 + x1) // 2},{(y0 + y1) // 2},{r}"'
                         f' {href}>')
        else:
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            rx, ry = (x1 - x0) / 2, (y1 - y0) / 2
            points = []
            for k in range(20):
                # A star of ten points: every other vertex halfway in.
                f = 1.0 if k % 2 == 0 else 0.5
                a = 2 * math.pi * k / 20
                points += [round(cx + f * rx * math.cos(a)), round(cy + f * ry * math.sin(a))]
            lines.append(f'<area shape="poly" coords="{",".join(map(str, points))}" {href}>')
    return lines


def write_page(path, picture, count):
    if os.path.exists(path):
        return
    with open(path, "w") as f:
        f.write("<html><head><title>Big map</title></head><body>\n")
        f.write(f'<img src="{os.path.basename(picture)}" width="{PICTURE_W}" '
                f'height="{PICTURE_H}" usemap="#big">\n<map name="big">\n')
        f.write("\n".join(area_tags(count, PICTURE_W, PICTURE_H)))
        f.write("\n</map>\n</body></html>\n")


# Scenarios --------------------------------------------------------------------------


def painted_page(data):
    """The picture with its areas (one paint draws both) and the highlighted code below."""
    last = rfind_colour(data, MARKER)
    return last >= 0 and find_near(data, VALUE, last) >= 0


def start_empty(session, binary):
    run = Program(session, binary)
    try:
        seconds, _ = run.wait_screen(lambda d: find_colour(d, SILVER) >= 0)
        return {"start to first paint": seconds, "start CPU s": cpu_ns(run.pid) / 1e9}
    finally:
        run.close()


def pointer_burst(session, run, box, moves=200, gap=0.005):
    """Moves over the picture in a zig-zag; CPU the process used from the first move
    until it is idle again."""
    x0, y0, x1, y1 = box
    args = []
    for i in range(moves):
        t = i / (moves - 1)
        x = int(x0 + 10 + (x1 - x0 - 20) * t)
        y = int(y0 + 10 + (y1 - y0 - 20) * (i % 20) / 19)
        args += ["mousemove", x, y, "sleep", gap]
    xdo(session.env, "mousemove", x0 + 5, y0 + 5)
    wait_idle(run.pid)
    before = cpu_ns(run.pid)
    xdo(session.env, *args)
    wait_idle(run.pid)
    return (cpu_ns(run.pid) - before) / 1e9


def open_page(session, binary, page, count, with_moves=True, heavy=False):
    run = Program(session, binary, page)
    figures = {}
    try:
        seconds, data = run.wait_screen(painted_page)
        # CPU time says more than the wall clock on a machine others share.
        figures["open CPU s (to painted)"] = cpu_ns(run.pid) / 1e9
        figures["open to painted"] = seconds
        wait_idle(run.pid)
        memory = memory_mib(run.pid)
        figures["RSS MiB"] = memory["VmRSS"]
        figures["peak RSS MiB"] = memory["VmHWM"]
        box = picture_box(session.screen.grab())
        # The selection arrow points at areas as the pointer passes.
        xdo(session.env, "key", "ctrl+a")
        wait_idle(run.pid)
        if with_moves:
            figures["pointer burst CPU s"] = pointer_burst(session, run, box)
        if heavy:
            figures.update(drag_and_scroll(session, run, box, count))
    finally:
        run.close()
    return figures


def drag_and_scroll(session, run, box, count):
    figures = {}
    x0, y0, x1, y1 = box
    # The centre of an area (every shape holds its centre) some way into the picture,
    # held until the move begins.
    columns = round((count * (PICTURE_W - MARKER_STRIP) / PICTURE_H) ** 0.5)
    ax0, ay0, ax1, ay1 = area_cell(count, 25 * columns + 50, PICTURE_W, PICTURE_H)
    sx, sy = x0 + (ax0 + ax1) // 2, y0 + (ay0 + ay1) // 2
    xdo(session.env, "mousemove", sx, sy)
    wait_idle(run.pid)
    xdo(session.env, "mousedown", 1)
    time.sleep(0.4)
    wait_idle(run.pid)
    before = cpu_ns(run.pid)
    args = []
    for i in range(1, 61):
        args += ["mousemove", sx - 4 * i, sy - 2 * i, "sleep", 0.005]
    xdo(session.env, *args[:-2])
    stopped = time.monotonic()
    figures["drag lag s"] = max(0.0, wait_idle(run.pid, since=stopped) - stopped)
    figures["drag CPU s"] = (cpu_ns(run.pid) - before) / 1e9
    before = cpu_ns(run.pid)
    xdo(session.env, "mouseup", 1)
    released = time.monotonic()
    figures["drop lag s"] = max(0.0, wait_idle(run.pid, since=released) - released)
    figures["drop CPU s"] = (cpu_ns(run.pid) - before) / 1e9

    # 800 %: three zoom steps; then the picture itself takes the keys.
    for _ in range(3):
        xdo(session.env, "key", "ctrl+equal")
        wait_idle(run.pid)
    # A click on the bare strip gives the picture's scroll box the keyboard.
    xdo(session.env, "mousemove", x0 + 20, y0 + 20, "click", 1)
    time.sleep(0.3)
    wait_idle(run.pid)
    before = cpu_ns(run.pid)
    args = []
    for _ in range(20):
        args += ["key", "Next", "sleep", 0.05]
    xdo(session.env, *args[:-2])
    stopped = time.monotonic()
    figures["page-down lag s"] = max(0.0, wait_idle(run.pid, since=stopped) - stopped)
    figures["page-down CPU s"] = (cpu_ns(run.pid) - before) / 1e9
    return figures


def open_picture(session, binary, picture):
    run = Program(session, binary, picture)
    try:
        seconds, _ = run.wait_screen(lambda d: find_colour(d, MARKER) >= 0)
        return {"open 6000x4000 PNG to painted": seconds,
                "open PNG CPU s (to painted)": cpu_ns(run.pid) / 1e9}
    finally:
        run.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", action="append",
                        help="the editor to time (repeat to alternate between several)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--fixtures", default=os.path.join(tempfile.gettempdir(),
                                                           "hotzonia-e2e-fixtures"))
    parser.add_argument("--only", help="comma-separated: start,open,moves,heavy,photo")
    options = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    programs = options.program or [os.path.join(here, "..", "build", "release", "src", "app",
                                                "hotzonia")]
    only = set((options.only or "start,open,moves,heavy,photo").split(","))

    os.makedirs(options.fixtures, exist_ok=True)
    picture = os.path.join(options.fixtures, "picture.png")
    write_picture(picture, PICTURE_W, PICTURE_H)
    photo = os.path.join(options.fixtures, "photo.png")
    write_picture(photo, 6000, 4000)
    pages = {}
    for count in (20000, 2000):
        pages[count] = os.path.join(options.fixtures, f"map{count}.html")
        write_page(pages[count], picture, count)

    session = Session()
    results = {p: {} for p in programs}
    try:
        for run in range(options.runs):
            for program in programs:
                figures = {}
                if "start" in only:
                    figures.update(start_empty(session, program))
                if "open" in only or "heavy" in only:
                    f = open_page(session, program, pages[20000], 20000, "moves" in only,
                                  "heavy" in only)
                    figures.update({k + (" (20000 areas)" if "burst" in k else ""): v
                                    for k, v in f.items()})
                if "moves" in only:
                    f = open_page(session, program, pages[2000], 2000)
                    figures["pointer burst CPU s (2000 areas)"] = f["pointer burst CPU s"]
                    figures["pointer burst CPU s (0 areas)"] = picture_burst(
                        session, program, picture)
                if "photo" in only:
                    figures.update(open_picture(session, program, photo))
                for key, value in figures.items():
                    results[program].setdefault(key, []).append(value)
                print(f"run {run + 1} {program}: " +
                      ", ".join(f"{k} {v:.3f}" for k, v in figures.items()), file=sys.stderr,
                      flush=True)
    finally:
        session.close()

    for program in programs:
        print(f"\n{program} (median of {options.runs}; range)")
        for key, values in results[program].items():
            print(f"  {key:40} {statistics.median(values):9.3f}   "
                  f"({min(values):.3f} - {max(values):.3f})")


def picture_burst(session, binary, picture):
    run = Program(session, binary, picture)
    try:
        run.wait_screen(lambda d: find_colour(d, MARKER) >= 0)
        wait_idle(run.pid)
        box = picture_box(session.screen.grab())
        xdo(session.env, "key", "ctrl+a")
        wait_idle(run.pid)
        return pointer_burst(session, run, box)
    finally:
        run.close()


if __name__ == "__main__":
    main()
