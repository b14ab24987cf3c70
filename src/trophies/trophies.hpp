#pragma once

#include <array>
#include <optional>

#include "platform/kind_registry.hpp"
#include "platform/save_store.hpp"
#include "platform/world.hpp"
#include "shell/extra_kinds.hpp"
#include "trophies/play_record.hpp"

namespace quenbalo::game {

// The record of play, the trophies and the menu's two panels, under the names
// shell/extra_kinds.hpp gives them.
void register_trophy_kinds(KindRegistry& kinds);
// Tells the save store which [extra] keys the record of play keeps, with the
// features beyond the rules on or off: none of them is ever dropped for room.
void own_record_keys(SaveStore& store);

// The day in the restaurant so far (or the last one, once it has ended), as
// the record of play counts it; nothing where it is not kept.
std::optional<DayFigures> day_figures(const World& world);

// The best-runs panel's eyes: the days whose best has a replay kept, told to
// the panel that is up; and the day whose eye was tapped, once.
void offer_watch(World& world, const std::array<bool, kRecordDays>& days);
std::optional<int> take_watch_request(World& world);

// Where a replay can go out as a file and come in from one (the page): the
// best-runs panel that is up shows a save button beside each eye and one open
// button; what a tap on one asks for, once.
struct ReplayFileRequest {
    enum class Kind { Save, Open };
    Kind kind = Kind::Open;
    int day = 0;  // for Save: the day whose best replay goes out as a file
};
void offer_replay_files(World& world);
std::optional<ReplayFileRequest> take_replay_file_request(World& world);

}  // namespace quenbalo::game
