#!/usr/bin/python3
"""Plays seeded runs of the self-playing player at several skills, headless on
all cores, and writes days.csv (a row per run and day), seated.csv, charts and
summary.md into the output folder. Ctrl+C stops it; the rows of the runs that
finished stay, and the report is made from them."""
import argparse
import csv
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import FIRST_COMPLETED, ThreadPoolExecutor, wait

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from day_rows import COLUMNS, SEATED_COLUMNS, DayReader  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_BINARY = os.path.join(ROOT, "build", "release", "quenbalo")
DEFAULT_LEVELS = ["novice", "casual", "expert"]
# A day's room runs 7381 steps; with the covers, banners and screens between
# days a day takes under 8000. A run that gets no further is stuck.
STEPS_PER_DAY = 8000
STEPS_AROUND = 3000  # boot, menu and the final screen
LAST_SEED = 2 ** 64 - 1  # the game's seeds are 64 bits


class Usage(Exception):
    pass


def parse_args(argv):
    p = argparse.ArgumentParser(
        prog="scripts/playtest",
        description="Seeded self-played runs at several skills, charted.")
    p.add_argument("--runs", type=int, required=True, help="runs of each level")
    p.add_argument("--out", required=True, help="folder for the CSV, charts and summary")
    p.add_argument("--level", action="append", dest="levels", metavar="SKILL",
                   help="novice, casual, expert or delay=N,mistakes=P,ahead=0|1; "
                        "repeat for several (default: the three named levels)")
    p.add_argument("--start-day", type=int, default=1, help="the day each run starts on (1..20)")
    p.add_argument("--first-seed", type=int, default=1,
                   help="run i of each level plays seed FIRST+i (default 1)")
    p.add_argument("--max-days", type=int, default=60,
                   help="days played (replays too) after which a run is cut short (default 60)")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                   help="runs at once (default: every core)")
    p.add_argument("--binary", default=DEFAULT_BINARY, help="the game (default: the release build)")
    p.add_argument("--no-charts", action="store_true", help="the CSV files only")

    def fail(message):
        raise Usage(message)
    p.error = fail
    a = p.parse_args(argv)
    if a.runs < 1:
        raise Usage("--runs needs a whole number of at least 1")
    if not 1 <= a.start_day <= 20:
        raise Usage("--start-day needs a day from 1 to 20")
    if a.first_seed < 0:
        raise Usage("--first-seed needs a whole number of at least 0")
    if a.first_seed + a.runs - 1 > LAST_SEED:
        raise Usage(f"--first-seed needs room for {a.runs} seeds up to {LAST_SEED} (2^64 - 1), "
                    f"not {a.first_seed}")
    if a.max_days < 1:
        raise Usage("--max-days needs a whole number of at least 1")
    if a.jobs < 1:
        raise Usage("--jobs needs a whole number of at least 1")
    a.levels = a.levels or list(DEFAULT_LEVELS)
    if len(set(a.levels)) != len(a.levels):
        raise Usage("each --level once")
    return a


def check_level(binary, level):
    """The game itself judges a skill: its one line when it refuses it."""
    with tempfile.TemporaryDirectory(prefix="playtest-") as save:
        done = subprocess.run(
            [binary, "--headless", "--autoplay", "--autoplay-skill", level, "--steps", "0",
             "--save-dir", save], capture_output=True, text=True)
    if done.returncode != 0:
        lines = done.stderr.strip().splitlines()
        raise Usage(lines[0] if lines else f"the game refused --autoplay-skill {level}")


class Runner:
    """Runs one game at a time per call, each in a fresh save folder."""

    def __init__(self, args):
        self.args = args
        self.stopping = threading.Event()
        self._live = set()
        self._lock = threading.Lock()

    def run(self, level, seed):
        """(DayReader, None) for a run played out or cut short at --max-days;
        (DayReader, reason) for one that failed; None when stopped."""
        a = self.args
        if self.stopping.is_set():
            return None
        save = tempfile.mkdtemp(prefix="playtest-")
        try:
            if a.start_day != 1:
                with open(os.path.join(save, "quenbalo.ini"), "w") as f:
                    f.write(f"[data]\nnivel={a.start_day}\n")
            steps = STEPS_AROUND + STEPS_PER_DAY * a.max_days
            cmd = [a.binary, "--headless", "--autoplay", "--autoplay-skill", level,
                   "--seed", str(seed), "--save-dir", save, "--trace", "-", "--steps", str(steps)]
            # A session of its own: Ctrl+C reaches this script only, which ends its runs.
            proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    start_new_session=True)
            with self._lock:
                if self.stopping.is_set():  # stopped while it was starting
                    proc.kill()
                self._live.add(proc)
            reader = DayReader(seed, level)
            cut = False
            for line in proc.stdout:
                if reader.feed(line) and len(reader.rows) >= a.max_days:
                    cut = True
                    proc.kill()
                    break
            _, err = proc.communicate()
            with self._lock:
                self._live.discard(proc)
            if proc.returncode == 0 and reader.ended and reader.days_entered and not reader.rows:
                return reader, "the trace holds no day_record: a game without the record of play?"
            if cut or (proc.returncode == 0 and reader.ended):
                return reader, None
            if self.stopping.is_set():
                return None  # cut off by the stop: half a run says nothing
            if proc.returncode == 0:
                return reader, f"no end after {steps} steps ({len(reader.rows)} days)"
            return reader, f"exit {proc.returncode}" + failure_line(err)
        finally:
            shutil.rmtree(save, ignore_errors=True)

    def stop(self):
        with self._lock:
            self.stopping.set()
            for proc in self._live:
                proc.kill()


def cannot_write(out, e):
    return f"cannot write the report into {out}: {e.strerror} ({e.filename})"


def failure_line(err):
    """The game's own line of why it stopped: its last "quenbalo: " line, not
    what follows it (a usage text), else its last line."""
    lines = [line for line in err.decode(errors="replace").splitlines() if line.strip()]
    own = [line for line in lines if line.startswith("quenbalo: ")]
    said = own or lines
    return f": {said[-1]}" if said else ""


class Progress:
    """Runs done of all and the time left, on one line of the terminal."""

    def __init__(self, total, stream=sys.stderr):
        self.total, self.done, self.stream = total, 0, stream
        self.start = time.monotonic()
        self.tty = stream.isatty()
        self._shown = -1

    def step(self):
        self.done += 1
        gone = time.monotonic() - self.start
        left = gone / self.done * (self.total - self.done)
        line = (f"playtest: {self.done}/{self.total} runs, {_duration(gone)} gone, "
                f"about {_duration(left)} left")
        if self.tty:
            self.stream.write("\r" + line.ljust(60))
            if self.done == self.total:
                self.stream.write("\n")
        elif self.done * 10 // self.total != self._shown:  # a line every tenth
            self._shown = self.done * 10 // self.total
            self.stream.write(line + "\n")
        self.stream.flush()

    def close(self):
        if self.tty and self.done != self.total:
            self.stream.write("\n")

    def elapsed(self):
        return time.monotonic() - self.start


def _duration(seconds):
    seconds = int(round(seconds))
    if seconds < 60:
        return f"{seconds} s"
    return f"{seconds // 60} min {seconds % 60:02d} s"


def main(argv):
    try:
        args = parse_args(argv)
        if not os.access(args.binary, os.X_OK):
            raise Usage(f"no game at {args.binary}; build it first (cmake --build --preset release)")
        for level in args.levels:
            check_level(args.binary, level)
        os.makedirs(args.out, exist_ok=True)
    except Usage as e:
        print(f"playtest: {e}", file=sys.stderr)
        return 2
    except OSError as e:
        print(f"playtest: {e}", file=sys.stderr)
        return 2

    work = [(level, args.first_seed + i) for i in range(args.runs) for level in args.levels]
    runner = Runner(args)
    progress = Progress(len(work))
    failures, kept, interrupted = [], 0, False
    days_path = os.path.join(args.out, "days.csv")
    seated_path = os.path.join(args.out, "seated.csv")
    try:
        days_file = open(days_path, "w", newline="")
        try:
            seated_file = open(seated_path, "w", newline="")
        except OSError:
            days_file.close()
            raise
    except OSError as e:
        print(f"playtest: {cannot_write(args.out, e)}", file=sys.stderr)
        return 2
    with days_file, seated_file:
        days = csv.DictWriter(days_file, COLUMNS)
        seated = csv.DictWriter(seated_file, SEATED_COLUMNS)
        days.writeheader()
        seated.writeheader()
        pool = ThreadPoolExecutor(max_workers=args.jobs)
        pending = {pool.submit(runner.run, level, seed) for level, seed in work}
        # Ctrl+C only asks the runs to stop; the loop below notices, so that no
        # write is ever cut halfway.
        previous = signal.signal(signal.SIGINT, lambda *_: runner.stop())

        def keep(future):
            nonlocal kept
            result = future.result()
            if result is None:
                return
            reader, failure = result
            if failure:
                failures.append((reader.level, reader.seed, failure))
            # A run's rows go in together, so the file never holds half a run.
            days.writerows(reader.rows)
            seated.writerows(reader.seated)
            days_file.flush()
            seated_file.flush()
            kept += 1
            progress.step()

        try:
            while pending and not runner.stopping.is_set():
                finished, pending = wait(pending, timeout=0.5, return_when=FIRST_COMPLETED)
                for f in finished:
                    keep(f)
        finally:
            pool.shutdown(wait=True, cancel_futures=True)
            signal.signal(signal.SIGINT, previous)
        for f in pending:  # runs that played out as the stop came
            if not f.cancelled():
                keep(f)
        progress.close()
        interrupted = runner.stopping.is_set()
    seconds = progress.elapsed()

    for level, seed, failure in failures:
        print(f"playtest: level {level} seed {seed}: {failure}", file=sys.stderr)
    if interrupted:
        print(f"playtest: stopped; the {kept} runs done of {len(work)} are kept in {days_path}",
              file=sys.stderr)
    if not args.no_charts and kept:
        import report
        try:
            report.make(args.out, report.Context(
                runs=args.runs, levels=args.levels, start_day=args.start_day,
                first_seed=args.first_seed, seconds=seconds, jobs=args.jobs, kept=kept,
                planned=len(work), failures=failures))
        except OSError as e:
            print(f"playtest: {cannot_write(args.out, e)}", file=sys.stderr)
            return 1
        print(f"playtest: {kept} runs in {_duration(seconds)}; report in "
              f"{os.path.join(args.out, 'summary.md')}", file=sys.stderr)
    if interrupted:
        return 130
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
