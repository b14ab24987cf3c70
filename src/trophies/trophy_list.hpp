#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "trophies/play_record.hpp"

namespace quenbalo::game {

struct Trophy {
    std::string_view key;  // its name in tests and the art
    bool (*earned)(const PlayRecord&);
    // For a trophy earned by a count: how far the record has come, and how far it must.
    int (*so_far)(const PlayRecord&) = nullptr;
    int needed = 0;
};

// In the order the trophy panel shows them; a trophy's place is its picture's frame.
extern const std::array<Trophy, 12> kTrophies;

// Every trophy the record has earned, with those already kept as earned.
std::uint32_t trophies_earned(const PlayRecord& record);
int trophy_count(std::uint32_t bits);

}  // namespace quenbalo::game
