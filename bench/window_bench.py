#!/usr/bin/env python3
"""What the game in its window costs the machine: starts build/bin/halfstep under Xvfb, drives
it with xdotool through the title picture, the title menu, the map at rest and walking at two
key rates, and prints for each stretch the processor time (of one core) of the game and of the
X server, the game's wakeups a second, the frames it showed, how long a key waited until the
frame that answered it, and the game's resident memory.

    bench/window_bench.py [--program build/bin/halfstep] [--seconds 5] [-- halfstep options]

Needs Xvfb and xdotool. The game reports its frames through HALFSTEP_PRESENT_LOG.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb():
    """A fresh X server on a free display; returns (process, display name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("window_bench: Xvfb did not start")
    return server, ":" + number


def task_ids(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def cpu_seconds(pid):
    """Time on a processor of every thread alive now, in seconds (nanosecond counters)."""
    total = 0
    for tid in task_ids(pid):
        try:
            total += int(Path(f"/proc/{pid}/task/{tid}/schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    if total:
        return total / 1e9
    # Kernels without scheduler statistics: the coarser tick counts.
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def status_field(text, name):
    for line in text.splitlines():
        if line.startswith(name + ":"):
            return int(line.split()[1])
    return 0


def wakeups(pid):
    """How often the threads went to sleep of their own accord, summed."""
    total = 0
    for tid in task_ids(pid):
        try:
            text = Path(f"/proc/{pid}/task/{tid}/status").read_text()
        except (FileNotFoundError, ProcessLookupError):
            continue
        total += status_field(text, "voluntary_ctxt_switches")
    return total


def resident_kb(pid):
    return status_field(Path(f"/proc/{pid}/status").read_text(), "VmRSS")


class Sample:
    def __init__(self, game, server):
        self.at = time.monotonic()
        self.cpu = cpu_seconds(game)
        self.server_cpu = cpu_seconds(server)
        self.wakeups = wakeups(game)
        self.threads = len(task_ids(game))


def xdotool(*args, env):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True)


def type_keys(env, keys, per_second):
    """Types the keys at the given rate in one xdotool run; returns how many it typed."""
    delay_ms = max(1, round(1000 / per_second))
    xdotool("key", "--delay", str(delay_ms), *keys, env=env)
    return len(keys)


def read_log(path):
    frames, answers = [], []
    for line in path.read_text().splitlines():
        fields = line.split()
        if fields[0] == "frame":
            frames.append(float(fields[1]))
        elif fields[0] == "key":
            answers.append((float(fields[1]), float(fields[2])))
    return frames, answers


def game_environment(display, work, log):
    """The game's environment: this X server, the frame log, and settings and saves of its own
    (the user's kept window settings would change what is measured, and are left alone)."""
    env = dict(os.environ, DISPLAY=display, HALFSTEP_PRESENT_LOG=str(log), HOME=str(work),
               XDG_CONFIG_HOME=str(work / "config"), XDG_DATA_HOME=str(work / "share"))
    env.pop("SDL_VIDEODRIVER", None)
    return env


def start_up_times(args, program, data, display, work):
    """Milliseconds from starting the program to its first frame, over several starts."""
    times = []
    for n in range(args.starts):
        log = work / f"start-{n}.log"
        env = game_environment(display, work, log)
        started = time.monotonic()
        game = subprocess.Popen([str(program), "--data", str(data), *args.halfstep], cwd=work,
                                env=env)
        time.sleep(0.6)
        game.terminate()  # SDL turns it into a quit, so the log gets written
        game.wait(timeout=10)
        frames, _ = read_log(log)
        if frames:
            times.append((frames[0] - started) * 1000)
    return times


def run(args):
    program = Path(args.program).resolve()
    data = Path(args.data).resolve() if args.data else program.parent / "gamedata"
    work = Path(tempfile.mkdtemp(prefix="halfstep-bench-"))
    shutil.copytree(data, work / "gamedata")
    log = work / "present.log"
    server, display = start_xvfb()
    env = game_environment(display, work, log)
    stretches = []
    try:
        starts = start_up_times(args, program, work / "gamedata", display, work)
        game = subprocess.Popen([str(program), "--data", str(work / "gamedata"), *args.halfstep],
                                cwd=work, env=env)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Halfstep$",
                         env=env).stdout.split()[0]
        xdotool("windowfocus", "--sync", window, env=env)

        def measure(name, action=None, settle=1.0):
            time.sleep(settle)
            before = Sample(game.pid, server.pid)
            typed = action() if action else 0
            time.sleep(max(0.0, args.seconds - (time.monotonic() - before.at)))
            after = Sample(game.pid, server.pid)
            stretches.append((name, before, after, typed, resident_kb(game.pid)))

        measure("title picture")
        xdotool("key", "x", env=env)
        time.sleep(0.3)
        xdotool("key", "x", env=env)
        measure("title menu")
        xdotool("key", "Down", env=env)
        time.sleep(0.3)
        xdotool("key", "a", env=env)
        measure("map at rest", settle=1.5)
        for rate in (30, 100):
            keys = ["Left", "Right"] * int(rate * args.seconds * 0.9 / 2)
            measure(f"walking {rate}/s", lambda keys=keys, rate=rate: type_keys(env, keys, rate))
        xdotool("key", "Escape", env=env)
        try:
            game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.terminate()
            game.wait(timeout=10)
    finally:
        if game.poll() is None:
            game.kill()
        server.terminate()
        server.wait()
    frames, answers = read_log(log)
    report(frames, answers, stretches, args, starts)
    shutil.rmtree(work, ignore_errors=True)


def report(frames, answers, stretches, args, starts):
    label = " ".join(args.halfstep) or "default options"
    print(f"halfstep window benchmark ({label}), {args.seconds:g} s a stretch, "
          f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
    if starts:
        print(f"start to title picture over {len(starts)} starts: min {min(starts):.0f} ms, "
              f"median {statistics.median(starts):.0f} ms, max {max(starts):.0f} ms")
    header = (f"{'stretch':<15} {'cpu %':>7} {'X cpu %':>8} {'wakeups/s':>10} {'frames/s':>9} "
              f"{'keys/s':>7} {'key→frame ms (median / max)':>28} {'threads':>8} {'RSS MB':>7}")
    print(header)
    for name, before, after, typed, rss in stretches:
        span = after.at - before.at
        shown = [t for t in frames if before.at <= t <= after.at]
        waits = [w * 1000 for t, w in answers if before.at <= t <= after.at]
        latency = f"{statistics.median(waits):.1f} / {max(waits):.1f}" if waits else "-"
        print(f"{name:<15} {(after.cpu - before.cpu) / span * 100:>7.2f} "
              f"{(after.server_cpu - before.server_cpu) / span * 100:>8.2f} "
              f"{(after.wakeups - before.wakeups) / span:>10.1f} {len(shown) / span:>9.1f} "
              f"{typed / span:>7.1f} {latency:>28} {after.threads:>8} {rss / 1024:>7.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=str(REPO / "build" / "bin" / "halfstep"))
    parser.add_argument("--data", help="gamedata folder (default: the one beside the program)")
    parser.add_argument("--seconds", type=float, default=5.0, help="length of each stretch")
    parser.add_argument("--starts", type=int, default=5, help="start-ups to time")
    parser.add_argument("halfstep", nargs="*", help="options for halfstep, after --")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            sys.exit(f"window_bench: needs {tool}")
    run(args)


if __name__ == "__main__":
    main()
