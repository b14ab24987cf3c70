"""One row per day played, read from a run's trace (JSON Lines) as it streams."""
import json

# The columns of days.csv, in order.
COLUMNS = [
    "seed", "level", "day", "score", "goal", "won", "served", "served_wrong",
    "left_unserved", "drinks", "portions", "steps", "attempt", "seated_avg", "seated_peak",
    "stars", "goal_step", "restock_spent", "lowest_patience",
]
# The columns of seated.csv: customers seated in each tenth of a day's clock.
SEATED_COLUMNS = ["seed", "level", "day", "attempt", "tenth", "seated"]
TENTHS = 10

# The clock starts this many steps into the day's room, after the two banners.
CLOCK_START = 181

# The figures the record of play gives at each day's end, named as the columns.
_RECORD_FIELDS = ("day", "score", "goal", "served", "served_wrong", "left_unserved", "drinks",
                  "portions", "steps")
# Later figures, by column, with the record's name and what a record without it reads as:
# the stars of a completed day, the day's step its goal was reached in (-1: never), the
# points spent on restocking and the fewest steps of patience a served customer had left
# (-1: nobody was served).
_LATER_FIELDS = (("stars", "stars", 0), ("goal_step", "goal_step", -1),
                 ("restock_spent", "restock_spent", 0),
                 ("lowest_patience", "lowest_served_patience", -1))


class SeatedTimeline:
    """How many customers sit in the diner, step by step through one day.

    The game keeps the count to itself; the trace shows a greeting cue at each
    arrival and a log line with the new count at each leaving, which is enough to
    follow it. The greetings are heard only with sound on, as it is in the fresh
    save folders the runs start from."""

    _LEAVE = "clientes_sentados="

    def __init__(self):
        self.start_day()

    def start_day(self):
        self._changes = [(0, 0)]  # (room_step, customers seated from then on)

    def feed(self, event):
        kind = event.get("event")
        if kind == "sound" and event.get("action") == "play" and event.get("name") in ("hey", "hello"):
            self._set(event["room_step"], self._changes[-1][1] + 1)
        elif kind == "log" and event.get("text", "").startswith("sale cliente"):
            text = event["text"]
            count = text[text.find(self._LEAVE) + len(self._LEAVE):]
            if count.isdigit():
                self._set(event["room_step"], int(count))

    def _set(self, step, count):
        if self._changes[-1][0] == step:
            self._changes[-1] = (step, count)
        else:
            self._changes.append((step, count))

    def figures(self, end_step):
        """(average over the clock, peak, average in each tenth of the clock)."""
        start = CLOCK_START
        end = max(end_step, start + TENTHS)
        peak = max(count for _, count in self._changes)
        bounds = [start + (end - start) * i / TENTHS for i in range(TENTHS + 1)]
        areas = [_area_at(self._changes, b) for b in bounds]
        tenths = [(areas[i + 1] - areas[i]) / (bounds[i + 1] - bounds[i]) for i in range(TENTHS)]
        return (areas[-1] - areas[0]) / (end - start), peak, tenths


def _area_at(changes, upto):
    """Customers seated times steps from the room's start up to `upto`."""
    total, last_step, last_count = 0.0, 0, 0
    for step, count in changes:
        if step >= upto:
            break
        total += (step - last_step) * last_count
        last_step, last_count = step, count
    return total + (upto - last_step) * last_count


class DayReader:
    """Feed it a run's trace lines; it gathers a row for each day's end."""

    # Only lines holding one of these are worth decoding: the trace is mostly sounds.
    _WANTED = (b'"day_record"', b'"room"', b'"hey"', b'"hello"', b"sale cliente", b'"end"')

    def __init__(self, seed, level):
        self.seed, self.level = seed, level
        self.rows = []         # one dict per day played, COLUMNS as keys
        self.seated = []       # SEATED_COLUMNS dicts, TENTHS per day played
        self.ended = False     # the game itself ended (the player left from the menu)
        self.days_entered = 0  # times the diner's room began
        self._seats = SeatedTimeline()
        self._attempts = {}

    def feed(self, line):
        """One trace line (bytes); True when it closed a day."""
        if not any(w in line for w in self._WANTED):
            return False
        try:
            event = json.loads(line)
        except ValueError:
            return False
        kind = event.get("event")
        if kind == "room" and event.get("name") == "room_game":
            self._seats.start_day()
            self.days_entered += 1
        elif kind == "end":
            self.ended = True
        elif kind == "day_record":
            self._close_day(event)
            return True
        else:
            self._seats.feed(event)
        return False

    def _close_day(self, record):
        row = {"seed": self.seed, "level": self.level}
        for field in _RECORD_FIELDS:
            row[field] = int(record[field])
        row["won"] = 1 if record["won"] else 0
        for column, field, missing in _LATER_FIELDS:
            row[column] = int(record.get(field, missing))
        day = row["day"]
        self._attempts[day] = self._attempts.get(day, 0) + 1
        row["attempt"] = self._attempts[day]
        avg, peak, tenths = self._seats.figures(row["steps"])
        row["seated_avg"] = round(avg, 3)
        row["seated_peak"] = peak
        self.rows.append({c: row[c] for c in COLUMNS})
        for i, seated in enumerate(tenths, start=1):
            self.seated.append({"seed": self.seed, "level": self.level, "day": day,
                                "attempt": row["attempt"], "tenth": i, "seated": round(seated, 3)})
