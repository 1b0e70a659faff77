#!/usr/bin/env python3
"""Measures the game by hand, under a display (Xvfb will do); docs/performance.md names its figures.

  tools/measure/measure.py startup BINARY [RUNS]   time from starting the program until its window is
                                                   mapped (it maps the window only once the title is
                                                   drawn), RUNS times
  tools/measure/measure.py music BINARY [SECONDS]  CPU time and memory at the title, and while the
                                                   construction and the business music play

Each run starts the program in a fresh temporary folder with SDL's silent audio driver (or the one in
SDL_AUDIODRIVER) and ends it with SIGTERM. Needs python3, libX11 and xdotool.
"""
import ctypes
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def start(binary, folder):
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    # The game keeps its files in folder/mirandel, not in the player's own game folder.
    env["XDG_DATA_HOME"] = folder
    return subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(game):
    game.send_signal(signal.SIGTERM)
    game.wait(10)


def time_to_map(x, display, binary):
    """Seconds from starting the program to the first window mapped on the root window, and the CPU
    seconds the program had used by then."""
    x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x.XFlush(display)
    while x.XPending(display):
        x.XNextEvent(display, ctypes.byref(XEvent()))
    with tempfile.TemporaryDirectory() as folder:
        t0 = time.perf_counter()
        game = start(binary, folder)
        event = XEvent()
        while True:
            x.XNextEvent(display, ctypes.byref(event))
            if event.type == MAP_NOTIFY:
                break
        elapsed = time.perf_counter() - t0
        cpu = cpu_seconds(game.pid)
        stop(game)
    return elapsed, cpu


def startup(binary, runs):
    x = xlib()
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    runs_ = [time_to_map(x, display, binary) for _ in range(runs)]
    x.XCloseDisplay(display)
    wall = sorted(r[0] * 1000 for r in runs_)
    cpu = sorted(r[1] * 1000 for r in runs_)
    print("start-up to the mapped title, %d runs: median %.0f ms (%.0f to %.0f), CPU time median %.0f ms"
          % (runs, statistics.median(wall), wall[0], wall[-1], statistics.median(cpu)))


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def memory_kb(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def press(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)


def sample(pid, seconds):
    """Percent of one core over the next seconds, then resident and peak memory in MB."""
    cpu0, wall0 = cpu_seconds(pid), time.perf_counter()
    time.sleep(seconds)
    busy = (cpu_seconds(pid) - cpu0) / (time.perf_counter() - wall0) * 100
    return busy, memory_kb(pid, "VmRSS") / 1024, memory_kb(pid, "VmHWM") / 1024


def music(binary, seconds):
    with tempfile.TemporaryDirectory() as folder:
        game = start(binary, folder)
        window = None
        for _ in range(200):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Mirandel$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.05)
        if not window:
            stop(game)
            sys.exit("no window")
        time.sleep(2)
        print("at the title: %.1f %% of one core, %.0f MB resident (peak %.0f MB)" % sample(game.pid, seconds))
        # Free build, the name "ア", OK: the construction music plays.
        for x, y in ((572, 28), (517, 250), (527, 225)):
            press(window, x, y)
        time.sleep(2)
        print("construction music: %.1f %% of one core, %.0f MB resident (peak %.0f MB)"
              % sample(game.pid, seconds))
        # A haunted house above the gate, and the first month: the business music plays.
        for x, y in ((572, 156), (612, 205), (266, 445), (572, 116), (572, 116)):
            press(window, x, y)
        time.sleep(2)
        print("business music: %.1f %% of one core, %.0f MB resident (peak %.0f MB)" % sample(game.pid, seconds))
        stop(game)


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("startup", "music"):
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[2])
    if sys.argv[1] == "startup":
        startup(binary, int(sys.argv[3]) if len(sys.argv) > 3 else 20)
    else:
        music(binary, float(sys.argv[3]) if len(sys.argv) > 3 else 20)


if __name__ == "__main__":
    main()
