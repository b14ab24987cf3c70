#pragma once

#include <array>
#include <string_view>

namespace board {

// Matched against the name lowercased with spaces, '-' and '_' taken out, so "A d-m_i n" is
// caught too. Kept short: a board of a diner game needs no more than the worst few.
inline constexpr std::array<std::string_view, 12> kRefusedWords = {
    "admin", "moderator", "official", "fuck", "shit", "cunt",
    "bitch", "nazi",      "hitler",   "porn", "nigg", "fag",
};

}  // namespace board
