#!/usr/bin/python3
"""Kills a self-played run at each rename of its save file in turn (strace's
fault injection) and checks that every file left is whole: exactly what the
unkilled run had stored after its moment before that rename. It also checks
that the unkilled run replaces the file once per moment of saving, never twice.

The whole sweep: a novice run of the 20 days from a fresh save,
  tests/platform/save_rename_sweep.py --binary build/release/quenbalo
The test suite runs a short share of it (--steps, --save)."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SKIP = 77  # strace cannot trace here: the suite counts the test as skipped
SECTIONS = ("data", "extra")


def parse_ini(text):
    """The game's own sections of a save file, as {section: {key: value}}."""
    state = {s: {} for s in SECTIONS}
    section = None
    for raw in text.splitlines():
        line = raw.strip()
        if line.startswith("[") and "]" in line:
            section = line[1:line.index("]")].strip()
        elif "=" in line and section in state:
            key, value = line.split("=", 1)
            state[section][key.strip()] = value.strip()
    return state


def read_state(folder):
    try:
        with open(os.path.join(folder, "quenbalo.ini"), encoding="utf-8", errors="replace") as f:
            return parse_ini(f.read())
    except FileNotFoundError:
        return parse_ini("")


# A sanitized build runs too; its leak check cannot work under strace.
GAME_ENV = {**os.environ,
            "ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                   "detect_leaks=0"]))}


def game_command(args, folder, more=()):
    cmd = [args.binary, "--headless", "--autoplay", "--autoplay-skill", args.skill,
           "--seed", str(args.seed), "--save-dir", folder, *more]
    if args.steps:
        cmd += ["--steps", str(args.steps)]
    return cmd


def fresh_folder(args, work, name):
    folder = os.path.join(work, name)
    os.mkdir(folder)
    if args.save_text:
        with open(os.path.join(folder, "quenbalo.ini"), "w", encoding="utf-8") as f:
            f.write(args.save_text)
    return folder


def reference(args, work):
    """The states the unkilled run stored, moment by moment, and its renames."""
    folder = fresh_folder(args, work, "unkilled")
    trace = os.path.join(work, "trace.jsonl")
    renames = os.path.join(work, "renames.txt")
    done = subprocess.run(["strace", "-f", "-qq", "-o", renames, "-e", "trace=rename"] +
                          game_command(args, folder, ["--trace", trace]),
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=GAME_ENV)
    if done.returncode != 0:
        sys.exit(f"save_rename_sweep: the unkilled run failed ({done.returncode}): {done.stderr}")
    state = parse_ini(args.save_text or "")
    states, moments = [json.loads(json.dumps(state))], []
    with open(trace, encoding="utf-8") as f:
        for line in f:
            e = json.loads(line)
            if e["event"] not in ("save", "extra_save"):
                continue
            section = "data" if e["event"] == "save" else "extra"
            if not moments or moments[-1] != e["step"]:
                moments.append(e["step"])
                states.append(json.loads(json.dumps(states[-1])))
            states[-1][section][e["key"]] = str(e["value"])
    with open(renames, encoding="utf-8") as f:
        replaced = sum(1 for line in f if "quenbalo.ini\")" in line and line.rstrip().endswith("= 0"))
    if read_state(folder) != states[-1]:
        sys.exit("save_rename_sweep: the unkilled run's file is not what its trace says it stored")
    return states, moments, replaced


def killed_at(args, work, k):
    folder = fresh_folder(args, work, f"kill{k}")
    subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename",
                    "-e", f"inject=rename:signal=SIGKILL:when={k}"] + game_command(args, folder),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=GAME_ENV)
    state = read_state(folder)
    shutil.rmtree(folder, ignore_errors=True)
    return state


def main(argv):
    p = argparse.ArgumentParser(prog="save_rename_sweep")
    p.add_argument("--binary", required=True)
    p.add_argument("--skill", default="novice")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--steps", type=int, help="stop there (default: the whole run)")
    p.add_argument("--save", help="the save file the runs start from (default: none)")
    p.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = p.parse_args(argv)
    args.save_text = open(args.save, encoding="utf-8").read() if args.save else ""
    if shutil.which("strace") is None or subprocess.run(
            ["strace", "-qq", "-o", "/dev/null", "true"]).returncode != 0:
        print("save_rename_sweep: strace cannot trace here; skipped", file=sys.stderr)
        return SKIP

    work = tempfile.mkdtemp(prefix="save-sweep-")
    try:
        states, moments, replaced = reference(args, work)
        failures = []
        if replaced != len(moments):
            failures.append(f"{replaced} renames of the save file for {len(moments)} moments "
                            "of saving: a moment was written in more than one go")
        # Kill k stops the k-th rename: what is left is the state of the moment before.
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            left = list(pool.map(lambda k: killed_at(args, work, k), range(1, replaced + 1)))
        for k, state in enumerate(left, start=1):
            if k > len(moments):
                if state not in states:
                    failures.append(f"kill at rename {k}: the file is no state the run stored:\n"
                                    f"  left     {state}")
            elif state != states[k - 1]:
                before = f"step {moments[k - 2]}" if k > 1 else "the start"
                failures.append(f"kill at rename {k}: the file is not the state of {before}:\n"
                                f"  left     {state}\n  expected {states[k - 1]}")
        for f in failures:
            print("save_rename_sweep: " + f, file=sys.stderr)
        print(f"save_rename_sweep: {replaced} renames killed, {len(moments)} moments, "
              f"{len(failures)} faults", file=sys.stderr)
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
