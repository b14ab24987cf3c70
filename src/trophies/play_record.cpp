#include "trophies/play_record.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace quenbalo::game {
namespace {

constexpr int kTop = std::numeric_limits<int>::max();

// Counts stop at their top rather than wrap round to a negative.
int plus(int a, int b) {
    // Comparing with kTop - b avoids the overflow that a + b could cause. This needs b to be 0 or
    // more.
    return a > kTop - b ? kTop : a + b;
}

// Every whole-number field, by its key; the per-day arrays are keyed apart.
template <class Record, class Visit>
void each_figure(Record& r, Visit visit) {
    // read() and write() both go through this list, so a figure left out is neither loaded nor
    // saved. A changed key makes old files read back as 0 for it.
    visit("served", r.served);
    visit("served_wrong", r.served_wrong);
    visit("left_unserved", r.left_unserved);
    visit("drinks", r.drinks);
    visit("portions", r.portions);
    visit("days_completed", r.days_completed);
    visit("days_failed", r.days_failed);
    visit("runs_finished", r.runs_finished);
    visit("clean_runs", r.clean_runs);
    visit("furthest_day", r.furthest_day);
    visit("streak", r.streak);
    visit("tidy_days", r.tidy_days);
    visit("patient_days", r.patient_days);
    visit("best_day_score", r.best_day_score);
    visit("most_served_day", r.most_served_day);
    visit("best_run", r.best_run);
    visit("best_run_date", r.best_run_date);
}

}  // namespace

PlayRecord PlayRecord::with_partial(const DayFigures& today) const {
    PlayRecord r = *this;
    r.served = plus(served, today.served);
    r.served_wrong = plus(served_wrong, today.served_wrong);
    r.left_unserved = plus(left_unserved, today.left_unserved);
    r.drinks = plus(drinks, today.drinks);
    r.portions = plus(portions, today.portions);
    r.best_day_score = std::max(best_day_score, today.score);
    r.most_served_day = std::max(most_served_day, today.served);
    return r;
}

PlayRecord PlayRecord::with_day(const DayFigures& day, int date) const {
    PlayRecord r = with_partial(day);
    // A day outside 1..20 has no slot in the per-day arrays; it still counts in the totals.
    if (day.day < 1 || day.day > kRecordDays) return r;
    const auto d = static_cast<std::size_t>(day.day - 1);
    r.plays[d] = plus(plays[d], 1);
    r.best_score[d] = std::max(best_score[d], day.score);
    if (!day.won) {
        r.days_failed = plus(days_failed, 1);
        r.streak = 0;
        return r;
    }
    r.days_completed = plus(days_completed, 1);
    // A day without a single serve earns neither count, or standing idle would pass for tidy play.
    if (day.served > 0 && day.served_wrong == 0) r.tidy_days = plus(tidy_days, 1);
    if (day.served > 0 && day.left_unserved == 0) r.patient_days = plus(patient_days, 1);
    // A day picked in the menu beyond the furthest one reached does not move it on.
    if (day.day <= std::max(furthest_day, 1)) r.furthest_day = std::max(furthest_day, day.day + 1);
    // Day 1 starts a new streak. After a streak of 4, day 5 makes it 5, but day 7, or day 4 again,
    // drops it to 0.
    r.streak = day.day == 1 || streak == day.day - 1 ? day.day : 0;
    if (day.day == kRecordDays) {
        r.runs_finished = plus(runs_finished, 1);
        // The streak is 20 here only if days 1 to 20 were completed in order, so this must be
        // tested before the reset below.
        if (r.streak == kRecordDays) r.clean_runs = plus(clean_runs, 1);
        r.streak = 0;
        // Negative parts count as 0: 900 before the day and -20 in it make 900. An equal total
        // keeps the earlier date.
        const int total = plus(std::max(day.run_before, 0), std::max(day.score, 0));
        if (total > best_run) {
            r.best_run = total;
            r.best_run_date = date;
        }
    }
    return r;
}

std::vector<std::string> PlayRecord::keys() {
    std::vector<std::string> names;
    PlayRecord r;
    each_figure(r, [&](const char* key, int&) { names.emplace_back(key); });
    for (int d = 1; d <= kRecordDays; ++d) {
        names.push_back("best_day" + std::to_string(d));
        names.push_back("plays_day" + std::to_string(d));
    }
    names.emplace_back("trophies");
    return names;
}

PlayRecord PlayRecord::read(const SaveSession& file) {
    PlayRecord r;
    const auto get = [&](const std::string& key) {
        // Negative entries become 0, which keeps the figures fit for plus().
        return std::max(file.read(kExtraSection, key, 0), 0);
    };
    each_figure(r, [&](const char* key, int& v) { v = get(key); });
    for (int d = 1; d <= kRecordDays; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        r.best_score[i] = get("best_day" + std::to_string(d));
        r.plays[i] = get("plays_day" + std::to_string(d));
    }
    // The bits travel as a signed int, so bit 31 would come back negative and be read as 0;
    // trophies must stay within bits 0 to 30.
    r.trophies = static_cast<std::uint32_t>(get("trophies"));
    return r;
}

void PlayRecord::write(SaveSession& file, const PlayRecord& stored) const {
    const auto put = [&](const std::string& key, int now, int before) {
        if (now != before) file.write(kExtraSection, key, now);
    };
    // each_figure() hands out int&, which const records cannot give, hence the copies.
    PlayRecord mine = *this;
    PlayRecord old = stored;
    std::vector<int> before;
    each_figure(old, [&](const char*, int& v) { before.push_back(v); });
    std::size_t k = 0;
    // Pairs old and new values purely by position, which holds because both passes visit the
    // fields in the same order.
    each_figure(mine, [&](const char* key, int& v) { put(key, v, before[k++]); });
    for (int d = 1; d <= kRecordDays; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        put("best_day" + std::to_string(d), best_score[i], stored.best_score[i]);
        put("plays_day" + std::to_string(d), plays[i], stored.plays[i]);
    }
    put("trophies", static_cast<int>(trophies), static_cast<int>(stored.trophies));
}

}  // namespace quenbalo::game
