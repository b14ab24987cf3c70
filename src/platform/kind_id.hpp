#pragma once

#include <cstdint>

namespace quenbalo {

// A kind as its world numbers it: looked up by name once, then found by number
// in every step. Numbers belong to one world; a default one names no kind.
struct KindId {
    std::uint32_t index = 0;  // index + 1 into the world's kinds; 0 is "none"

    constexpr bool is_none() const { return index == 0; }
    friend constexpr bool operator==(const KindId&, const KindId&) = default;
};

}  // namespace quenbalo
