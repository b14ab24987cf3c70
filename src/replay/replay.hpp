#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/random.hpp"

namespace quenbalo::replay {

inline constexpr int kFormatVersion = 1;

// One input as the day's room took it, by the step of the room it came in.
struct Input {
    enum class Kind { Tap, Back, Resume };
    std::int64_t room_step = 0;
    Kind kind = Kind::Tap;
    double x = 0, y = 0;  // room units, for a tap
    bool operator==(const Input&) const = default;
};

// What a day came to, as its end counted it.
struct Outcome {
    int day = 0;
    int score = 0;
    int goal = 0;
    bool won = false;
    int served = 0;
    int served_wrong = 0;
    int left_unserved = 0;
    int drinks = 0;
    int portions = 0;
    int steps = 0;  // the room's step at the day's end, or when it was left
    bool operator==(const Outcome&) const = default;
};

// One day as played: enough to play it again from nothing else.
struct Replay {
    int version = kFormatVersion;
    std::string game;  // the game's version that played it
    int day = 0;
    // The game's fields as the day began, and the save file's values then
    // (under "save": "data" and "extra", key to whole number).
    nlohmann::ordered_json start = nlohmann::ordered_json::object();
    Random::State random;
    Outcome outcome;
    std::int64_t room_steps = 0;  // steps the day's room ran, to its end panel tapped away or left
    std::vector<Input> inputs;
};

}  // namespace quenbalo::replay
