"""The playtest report: rows read from a trace, the runner's Ctrl+C and the rows
that each skill gives on a short run of the real game."""
import csv
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "playtest")
sys.path.insert(0, TOOL)

import day_rows  # noqa: E402
import report  # noqa: E402

FAKE_GAME = os.path.join(HERE, "fake_game")
GAME = os.environ.get("QUENBALO_BINARY", os.path.join(ROOT, "build", "debug", "quenbalo"))


def read_csv(path):
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        return reader.fieldnames, list(reader)


def playtest(out, *args, binary=FAKE_GAME, env=None):
    return subprocess.Popen(
        [sys.executable, os.path.join(TOOL, "playtest.py"), "--out", out, "--binary", binary,
         *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
        env={**os.environ, **(env or {})})


class DayReaderTest(unittest.TestCase):
    def read(self):
        reader = day_rows.DayReader(7, "casual")
        with open(os.path.join(HERE, "two_days.jsonl"), "rb") as f:
            closed = [reader.feed(line) for line in f]
        self.assertEqual(sum(closed), 2)
        self.assertTrue(reader.ended)
        return reader

    def test_a_row_per_day_played_with_the_records_figures(self):
        rows = self.read().rows
        self.assertEqual([list(r) for r in rows], [day_rows.COLUMNS] * 2)
        first, replay = rows
        self.assertEqual(
            {k: first[k] for k in day_rows.COLUMNS[:13]},
            {"seed": 7, "level": "casual", "day": 3, "score": 990, "goal": 1150, "won": 0,
             "served": 4, "served_wrong": 1, "left_unserved": 2, "drinks": 5, "portions": 3,
             "steps": 7381, "attempt": 1})
        self.assertEqual((replay["won"], replay["attempt"], replay["served"]), (1, 2, 7))
        # The later figures; a record from before them reads as none.
        later = ["stars", "goal_step", "restock_spent", "lowest_patience"]
        self.assertEqual([replay[k] for k in later], [1, 5120, 60, 310])
        self.assertEqual([first[k] for k in later], [0, -1, 0, -1])

    def test_customers_seated_follow_greetings_and_leavings_from_the_clocks_start(self):
        reader = self.read()
        first, replay = reader.rows
        # One customer from 300 to 600 and 900 to 1200, two from 600 to 900: 1200
        # customer-steps over the 7200 steps of the clock; none after the panel counts.
        self.assertAlmostEqual(first["seated_avg"], 1200 / 7200, places=3)
        self.assertEqual(first["seated_peak"], 2)
        tenths = [r["seated"] for r in reader.seated if r["attempt"] == 1]
        self.assertEqual(len(tenths), day_rows.TENTHS)
        self.assertAlmostEqual(tenths[0], 901 / 720, places=3)  # 181..901
        self.assertAlmostEqual(tenths[1], 299 / 720, places=3)  # 901..1621
        self.assertEqual(tenths[2:], [0] * 8)
        # Arriving, leaving and arriving again in one step: one seated, the whole day.
        self.assertEqual((replay["seated_avg"], replay["seated_peak"]), (1, 1))


class HardestDayTest(unittest.TestCase):
    def test_least_often_won_then_lowest_score_against_goal(self):
        def rows(*pairs):
            return [{"won": w, "score": s, "goal": 1000} for w, s in pairs]
        per_day = {d: [] for d in report.DAYS}
        per_day[2] = rows((1, 1500), (0, 900))
        per_day[5] = rows((0, 950), (1, 1200))   # as often won as day 2, scores lower
        per_day[9] = rows((1, 1100))
        self.assertEqual(report.hardest_day(per_day), 5)
        self.assertIsNone(report.hardest_day({d: [] for d in report.DAYS}))


class RunnerTest(unittest.TestCase):
    def test_ctrl_c_keeps_the_finished_runs_and_reports_them(self):
        with tempfile.TemporaryDirectory() as out:
            # Seed 1 plays out; seed 2 never ends, so the stop finds it running.
            p = playtest(out, "--runs", "2", "--level", "expert", "--jobs", "1", "--no-charts",
                         env={"FAKE_GAME_HANG": "2"})
            days = os.path.join(out, "days.csv")
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline:
                if os.path.exists(days) and len(read_csv(days)[1]) == 2:
                    break
                time.sleep(0.05)
            p.send_signal(signal.SIGINT)
            _, err = p.communicate(timeout=60)
            self.assertEqual(p.returncode, 130, err)
            header, rows = read_csv(days)
            self.assertEqual(header, day_rows.COLUMNS)
            self.assertEqual([(r["seed"], r["attempt"]) for r in rows], [("1", "1"), ("1", "2")])
            self.assertIn("the 1 runs done of 2 are kept", err)
            self.assertEqual(len(read_csv(os.path.join(out, "seated.csv"))[1]), 2 * day_rows.TENTHS)

    def test_bad_settings_stop_it_before_any_run_with_one_line(self):
        cases = [
            (["--runs", "0"], "--runs needs a whole number of at least 1"),
            (["--runs", "2", "--start-day", "21"], "--start-day needs a day from 1 to 20"),
            (["--runs", "x"], "--runs: invalid int value"),
            (["--runs", "1", "--level", "refuse"], "--autoplay-skill needs"),
            (["--runs", "1", "--level", "expert", "--level", "expert"], "each --level once"),
            (["--runs", "2", "--first-seed", str(2 ** 64 - 1)], "--first-seed needs room for 2"),
        ]
        for args, says in cases:
            with tempfile.TemporaryDirectory() as out:
                p = playtest(out, *args)
                _, err = p.communicate(timeout=60)
                self.assertEqual(p.returncode, 2, args)
                self.assertEqual(len(err.strip().splitlines()), 1, err)
                self.assertIn(says, err)
                self.assertFalse(os.path.exists(os.path.join(out, "days.csv")))


    def test_what_it_cannot_write_and_a_failed_run_are_one_line_each(self):
        with tempfile.TemporaryDirectory() as out:
            os.mkdir(os.path.join(out, "days.csv"))  # in the way of the file
            p = playtest(out, "--runs", "1", "--level", "expert", "--no-charts")
            _, err = p.communicate(timeout=60)
            self.assertEqual(p.returncode, 2, err)
            self.assertEqual(err.strip().splitlines(),
                             [f"playtest: cannot write the report into {out}: Is a directory "
                              f"({os.path.join(out, 'days.csv')})"])
        with tempfile.TemporaryDirectory() as out:
            p = playtest(out, "--runs", "2", "--level", "expert", "--no-charts",
                         env={"FAKE_GAME_FAIL": "2"})
            _, err = p.communicate(timeout=60)
            self.assertEqual(p.returncode, 1, err)
            self.assertIn("playtest: level expert seed 2: exit 2: quenbalo: the run went wrong\n",
                          err)


def have_charts():
    try:
        import matplotlib  # noqa: F401
        return True
    except ImportError:
        return False


@unittest.skipUnless(have_charts(), "no matplotlib (scripts/deps --playtest)")
class ReportTest(unittest.TestCase):
    def test_charts_and_a_summary_naming_each_levels_hardest_day(self):
        with tempfile.TemporaryDirectory() as out:
            p = playtest(out, "--runs", "2", "--level", "expert", "--level", "novice")
            _, err = p.communicate(timeout=120)
            self.assertEqual(p.returncode, 0, err)
            for chart in ("won_share.png", "score_vs_goal.png", "seated.png"):
                with open(os.path.join(out, chart), "rb") as f:
                    self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", chart)
            with open(os.path.join(out, "summary.md")) as f:
                text = f.read()
        self.assertIn("| expert | 4 | 50% |", text)
        self.assertIn("| novice | 4 | 50% |", text)
        self.assertEqual(text.count("day 3 (50% won)"), 2)


@unittest.skipUnless(os.access(GAME, os.X_OK), f"no game built at {GAME}")
class SkillRowsTest(unittest.TestCase):
    """Day 20 alone, once per setting: the rows the real game gives."""

    def test_each_setting_gives_its_rows(self):
        settings = ["novice", "casual", "expert", "delay=4,mistakes=0.5,ahead=1"]
        with tempfile.TemporaryDirectory() as out:
            args = ["--runs", "1", "--start-day", "20", "--max-days", "1", "--first-seed", "3",
                    "--no-charts"]
            for s in settings:
                args += ["--level", s]
            p = playtest(out, *args, binary=GAME)
            _, err = p.communicate(timeout=600)
            self.assertEqual(p.returncode, 0, err)
            header, rows = read_csv(os.path.join(out, "days.csv"))
        self.assertEqual(header, day_rows.COLUMNS)
        by_level = {r["level"]: {k: (v if k == "level" else float(v)) for k, v in r.items()}
                    for r in rows}
        self.assertEqual(sorted(by_level), sorted(settings))
        for level, r in by_level.items():
            with self.subTest(level=level):
                self.assertEqual((r["seed"], r["day"], r["goal"], r["attempt"]), (3, 20, 2375, 1))
                self.assertEqual(r["steps"], 7381)  # the clock's 7200 after 181 steps of banners
                if not r["won"]:  # once reached, the goal stays won whatever the score does
                    self.assertLess(r["score"], r["goal"])
                self.assertLessEqual(r["seated_peak"], 5)
        expert, novice = by_level["expert"], by_level["novice"]
        self.assertEqual(expert["served_wrong"], 0)
        self.assertGreater(by_level["delay=4,mistakes=0.5,ahead=1"]["served_wrong"], 0)
        self.assertGreater(expert["served"], novice["served"])
        self.assertGreater(expert["score"], novice["score"])


if __name__ == "__main__":
    unittest.main()
