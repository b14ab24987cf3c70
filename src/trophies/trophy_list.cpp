#include "trophies/trophy_list.hpp"

#include <bit>

namespace quenbalo::game {
namespace {
int furthest(const PlayRecord& r) {
    return r.furthest_day;
}
}  // namespace

const std::array<Trophy, 12> kTrophies{{
    {"first_customer", [](const PlayRecord& r) { return r.served >= 1; }},
    {"first_day", [](const PlayRecord& r) { return r.days_completed >= 1; }},
    {"day_5", [](const PlayRecord& r) { return r.furthest_day >= 5; }, furthest, 5},
    {"day_10", [](const PlayRecord& r) { return r.furthest_day >= 10; }, furthest, 10},
    {"day_15", [](const PlayRecord& r) { return r.furthest_day >= 15; }, furthest, 15},
    {"all_20_days", [](const PlayRecord& r) { return r.furthest_day > kRecordDays; }},
    {"no_wrong_serve", [](const PlayRecord& r) { return r.tidy_days >= 1; }},
    {"nobody_left", [](const PlayRecord& r) { return r.patient_days >= 1; }},
    {"served_100", [](const PlayRecord& r) { return r.served >= 100; },
     [](const PlayRecord& r) { return r.served; }, 100},
    {"points_5000", [](const PlayRecord& r) { return r.best_day_score >= 5000; },
     [](const PlayRecord& r) { return r.best_day_score; }, 5000},
    {"drinks_50", [](const PlayRecord& r) { return r.drinks >= 50; },
     [](const PlayRecord& r) { return r.drinks; }, 50},
    {"flawless_run", [](const PlayRecord& r) { return r.clean_runs >= 1; }},
}};

std::uint32_t trophies_earned(const PlayRecord& record) {
    // Starts from the trophies already kept, so one stays earned even if its test no longer holds.
    // The mask, (1 << 12) - 1 = 4095, drops bits above the table.
    std::uint32_t bits = record.trophies & ((1u << kTrophies.size()) - 1);
    for (std::size_t i = 0; i < kTrophies.size(); ++i)
        if (kTrophies[i].earned(record)) bits |= 1u << i;
    return bits;
}

int trophy_count(std::uint32_t bits) {
    return std::popcount(bits);
}

}  // namespace quenbalo::game
