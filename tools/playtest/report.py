"""Charts and a short summary from days.csv and seated.csv."""
import csv
import os
import statistics
from dataclasses import dataclass, field

DAYS = range(1, 21)
# The most customers seated at once, by day (the diner opens more tables later on).
SEAT_LIMIT = {d: 2 if d <= 5 else 3 if d <= 9 else 4 if d <= 15 else 5 for d in DAYS}
# The days the seated chart follows: the first of each seat limit, and the last.
SEATED_DAYS = [1, 6, 10, 16, 20]
COLOURS = ["#d1495b", "#edae49", "#00798c", "#30638e", "#6a4c93", "#8c6d31"]


@dataclass
class Context:
    runs: int
    levels: list
    start_day: int
    first_seed: int
    seconds: float
    jobs: int
    kept: int
    planned: int
    failures: list = field(default_factory=list)


def read_days(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for k in r:
            if k != "level":
                r[k] = float(r[k]) if k == "seated_avg" else int(r[k])
    return rows


def read_seated(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        r["day"], r["tenth"], r["seated"] = int(r["day"]), int(r["tenth"]), float(r["seated"])
    return rows


def by_level_day(rows, levels):
    table = {lv: {d: [] for d in DAYS} for lv in levels}
    for r in rows:
        if r["level"] in table and r["day"] in table[r["level"]]:
            table[r["level"]][r["day"]].append(r)
    return table


def won_share(day_rows):
    return sum(r["won"] for r in day_rows) / len(day_rows) if day_rows else None


def hardest_day(per_day):
    """The day played least often won; between equals, the lowest median score
    against its goal. None when no day was played."""
    played = [(d, rs) for d, rs in per_day.items() if rs]
    if not played:
        return None
    return min(played, key=lambda p: (won_share(p[1]),
                                      statistics.median(r["score"] / r["goal"] for r in p[1])))[0]


def _percentile(values, q):
    values = sorted(values)
    if len(values) == 1:
        return values[0]
    pos = (len(values) - 1) * q
    lo = int(pos)
    hi = min(lo + 1, len(values) - 1)
    return values[lo] + (values[hi] - values[lo]) * (pos - lo)


def charts(out, table, seated, levels):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    colour = {lv: COLOURS[i % len(COLOURS)] for i, lv in enumerate(levels)}

    fig, ax = plt.subplots(figsize=(8, 4.2))
    for lv in levels:
        pts = [(d, won_share(table[lv][d])) for d in DAYS if table[lv][d]]
        ax.plot([d for d, _ in pts], [100 * s for _, s in pts], marker="o", color=colour[lv],
                label=lv)
    ax.set(xlabel="day", ylabel="days won (% of days played)", ylim=(-3, 103), xticks=list(DAYS),
           title="Share of days won, per day")
    ax.grid(alpha=0.3)
    ax.legend(title="skill")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "won_share.png"), dpi=100)
    plt.close(fig)

    def panels():
        """A panel per level side by side, sharing the y axis."""
        fig, axes = plt.subplots(1, len(levels), figsize=(4.2 * len(levels), 4.2), sharey=True,
                                 squeeze=False)
        return fig, axes[0]

    def finish(fig, axes, ylabel, title, name):
        axes[0].set_ylabel(ylabel)
        axes[0].legend(loc="upper left", fontsize="small")
        fig.suptitle(title)
        fig.tight_layout()
        fig.savefig(os.path.join(out, name), dpi=100)
        plt.close(fig)

    fig, axes = panels()
    for ax, lv in zip(axes, levels):
        days = [d for d in DAYS if table[lv][d]]
        scores = [[r["score"] for r in table[lv][d]] for d in days]
        goals = [table[lv][d][0]["goal"] for d in days]
        ax.fill_between(days, [_percentile(s, 0.1) for s in scores],
                        [_percentile(s, 0.9) for s in scores], color=colour[lv], alpha=0.25,
                        label="10th to 90th percentile")
        ax.plot(days, [statistics.median(s) for s in scores], color=colour[lv], marker="o",
                markersize=3, label="median score")
        ax.plot(days, goals, color="black", linestyle="--", label="goal")
        ax.set(title=lv, xlabel="day", xticks=[1, 5, 10, 15, 20])
        ax.grid(alpha=0.3)
    finish(fig, axes, "points at the day's end", "Score against goal, per day", "score_vs_goal.png")

    profile = {}
    for r in seated:
        profile.setdefault((r["level"], r["day"], r["tenth"]), []).append(r["seated"])
    fig, axes = panels()
    tenths = list(range(1, 11))
    shades = plt.get_cmap("viridis")
    for ax, lv in zip(axes, levels):
        for i, d in enumerate(SEATED_DAYS):
            if (lv, d, 1) not in profile:
                continue
            ax.plot([t * 10 - 5 for t in tenths],
                    [statistics.mean(profile[(lv, d, t)]) for t in tenths],
                    color=shades(i / (len(SEATED_DAYS) - 1)), marker=".",
                    label=f"day {d} (up to {SEAT_LIMIT[d]})")
        ax.set(title=lv, xlabel="clock (% of the day)", xlim=(0, 100), ylim=(0, 5.2))
        ax.grid(alpha=0.3)
    finish(fig, axes, "customers seated (mean over runs)", "Customers seated over the day",
           "seated.png")


def summary(ctx, table, levels):
    seeds = f"{ctx.first_seed}" if ctx.runs == 1 else f"{ctx.first_seed}..{ctx.first_seed + ctx.runs - 1}"
    lines = [
        "# Playtest report",
        "",
        f"{ctx.runs} runs of each skill from day {ctx.start_day}, seeds {seeds}: "
        f"{ctx.kept} of {ctx.planned} runs played in {ctx.seconds:.0f} s with {ctx.jobs} at once.",
    ]
    if ctx.kept < ctx.planned:
        lines.append(f"Stopped early: only the {ctx.kept} finished runs are counted.")
    if ctx.failures:
        lines.append(f"{len(ctx.failures)} runs failed (named on the terminal); their days played "
                     "are counted.")
    lines += ["", "| skill | days played | days won | served a day | served wrong | "
              "left unserved | hardest day |", "|---|---|---|---|---|---|---|"]
    for lv in levels:
        rows = [r for d in DAYS for r in table[lv][d]]
        if not rows:
            lines.append(f"| {lv} | 0 | | | | | |")
            continue
        hard = hardest_day(table[lv])
        share = won_share(table[lv][hard])
        lines.append(
            f"| {lv} | {len(rows)} | {100 * won_share(rows):.0f}% | "
            f"{sum(r['served'] for r in rows) / len(rows):.1f} | "
            f"{sum(r['served_wrong'] for r in rows) / len(rows):.1f} | "
            f"{sum(r['left_unserved'] for r in rows) / len(rows):.1f} | "
            f"day {hard} ({100 * share:.0f}% won) |")
    lines += ["", "The hardest day is the one played least often won (between equals, the one "
              "with the lowest median score against its goal).", "",
              "Days won (% of days played) and median score, per day:", "",
              "| day | goal | seats | " + " | ".join(levels) + " |",
              "|---|---|---|" + "---|" * len(levels)]
    for d in DAYS:
        cells = []
        for lv in levels:
            rs = table[lv][d]
            cells.append(f"{100 * won_share(rs):.0f}% · {statistics.median(r['score'] for r in rs):.0f}"
                         if rs else "")
        goal = next((table[lv][d][0]["goal"] for lv in levels if table[lv][d]), "")
        lines.append(f"| {d} | {goal} | {SEAT_LIMIT[d]} | " + " | ".join(cells) + " |")
    lines += ["", "![Share of days won](won_share.png)", "",
              "![Score against goal](score_vs_goal.png)", "",
              "![Customers seated over the day](seated.png)", ""]
    return "\n".join(lines)


def make(out, ctx):
    rows = read_days(os.path.join(out, "days.csv"))
    seated = read_seated(os.path.join(out, "seated.csv"))
    table = by_level_day(rows, ctx.levels)
    charts(out, table, seated, ctx.levels)
    with open(os.path.join(out, "summary.md"), "w") as f:
        f.write(summary(ctx, table, ctx.levels))
