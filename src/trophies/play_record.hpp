#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/save_store.hpp"

namespace quenbalo::game {

inline constexpr int kRecordDays = 20;

// What one day in the restaurant came to, as watched from outside the rules.
struct DayFigures {
    int day = 0;  // 1..20
    int score = 0;
    int goal = 0;
    bool won = false;
    int served = 0;  // served right
    int served_wrong = 0;
    int left_unserved = 0;
    int drinks = 0;
    int portions = 0;
    int steps = 0;
    int run_before = 0;  // the run's summed score when the day began
    int best_score = 0;  // the highest the score stood
    int goal_step = -1;  // the day's step the goal was reached in; -1: not reached
    int restock_spent = 0;
    int lowest_served_patience = -1;  // steps left to the most hurried serve; -1: none served
};

// The record of play, kept in the save file's [extra] section. Every figure is
// a whole number that a damaged or missing entry reads back as 0.
struct PlayRecord {
    int served = 0;
    int served_wrong = 0;
    int left_unserved = 0;
    int drinks = 0;
    int portions = 0;
    int days_completed = 0;
    int days_failed = 0;
    int runs_finished = 0;
    int clean_runs = 0;      // runs finished without a failed day
    int furthest_day = 0;    // the furthest day reached by completing the one before it
    int streak = 0;          // days completed in order in this run, none failed
    int tidy_days = 0;       // completed days with serves and not one wrong
    int patient_days = 0;    // completed days with serves and nobody left unserved
    int best_day_score = 0;  // most points in one day
    int most_served_day = 0;
    int best_run = 0;
    int best_run_date = 0;  // yyyymmdd
    std::array<int, kRecordDays> best_score{};
    std::array<int, kRecordDays> plays{};
    std::uint32_t trophies = 0;  // earned, one bit each, never taken back

    // A day still being played, folded in for what it has made so far: it counts
    // towards totals but decides nothing a day's end decides.
    PlayRecord with_partial(const DayFigures& today) const;
    // A day that has ended; `date` is today as yyyymmdd.
    PlayRecord with_day(const DayFigures& day, int date) const;

    static PlayRecord read(const SaveSession& file);
    // Every [extra] key it keeps.
    static std::vector<std::string> keys();
    // Writes the entries that differ from what the file held (`stored`).
    void write(SaveSession& file, const PlayRecord& stored) const;
};

}  // namespace quenbalo::game
