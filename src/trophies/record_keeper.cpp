#include "trophies/record_keeper.hpp"

#include <chrono>
#include <ctime>

#include "shell/goals.hpp"
#include "shell/rooms.hpp"
#include "trophies/trophies.hpp"
#include "trophies/trophy_list.hpp"
#include "trophies/trophy_toast.hpp"

namespace quenbalo::game {

std::optional<DayFigures> day_figures(const World& world) {
    const auto* keeper = dynamic_cast<const RecordKeeper*>(world.first(kPlayRecordKind));
    if (keeper == nullptr) return std::nullopt;
    return keeper->today();
}

void own_record_keys(SaveStore& store) {
    for (const std::string& key : PlayRecord::keys())
        store.own(kExtraSection, key);
}

int today_as_number() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    // tm_year counts from 1900 and tm_mon from 0, so 101, 4 and 9 give 20010509.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void RecordKeeper::create() {
    persistent = true;
    visible = false;
    SaveSession file = world().save().open(gs().kuki);
    stored_ = PlayRecord::read(file);
    file.close();
    record_ = stored_;
    // The day the game has stored was reached by completing the ones before it.
    record_.furthest_day = std::max(record_.furthest_day, gs().nivel);
    // Starting from what the record already merits keeps old trophies from being announced again
    // at each launch.
    earned_ = trophies_earned(record_);
    record_.trophies = earned_;
}

void RecordKeeper::step() {
    if (world().room_number() != room_game) {
        watching_ = false;
        return;
    }
    // Watching starts only on a room's first step, so after a day has ended it stays off until the
    // room is entered anew.
    if (world().room_step() == 0) {
        watch_.begin(world());
        watching_ = true;
    }
    if (!watching_) return;
    const bool ended = watch_.look(world());
    if (ended) {
        end_day();
        return;
    }
    // The partial record is only tested, never kept: leaving the room mid-day drops its figures,
    // though a trophy announced by then stays in earned_.
    announce(trophies_earned(record_.with_partial(watch_.figures())));
}

void RecordKeeper::end_day() {
    watching_ = false;
    const DayFigures& d = watch_.figures();
    world().trace().emit("day_record", {{"day", d.day},
                                        {"score", d.score},
                                        {"goal", d.goal},
                                        {"won", d.won},
                                        {"served", d.served},
                                        {"served_wrong", d.served_wrong},
                                        {"left_unserved", d.left_unserved},
                                        {"drinks", d.drinks},
                                        {"portions", d.portions},
                                        {"steps", d.steps},
                                        {"stars", d.won ? day_stars(d.best_score, d.goal) : 0},
                                        {"goal_step", d.goal_step},
                                        {"restock_spent", d.restock_spent},
                                        {"lowest_served_patience", d.lowest_served_patience}});
    record_ = record_.with_day(d, today_as_number());
    announce(trophies_earned(record_));
    record_.trophies = earned_;
    SaveSession file = world().save().open(gs().kuki);
    record_.write(file, stored_);
    if (file.close()) stored_ = record_;
}

void RecordKeeper::announce(std::uint32_t now_earned) {
    // With bits 0 and 1 earned and bits 1 and 2 merited now, only bit 2 is fresh, and earned_ ends
    // with all three.
    const std::uint32_t fresh = now_earned & ~earned_;
    if (fresh == 0) return;
    earned_ |= fresh;
    for (std::size_t i = 0; i < kTrophies.size(); ++i)
        if ((fresh & (1u << i)) != 0) show_trophy_toast(world(), static_cast<int>(i));
}

}  // namespace quenbalo::game
