#pragma once

#include <cstdint>
#include <functional>

namespace quenbalo {

// A generational reference to an entity. A handle whose entity is gone resolves
// to nothing, so stale handles are harmless.
struct Handle {
    std::uint32_t slot = 0;  // index + 1 into the world's slots; 0 is "none"
    std::uint32_t generation = 0;

    constexpr bool is_none() const { return slot == 0; }
    friend constexpr bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace quenbalo

template <>
struct std::hash<quenbalo::Handle> {
    std::size_t operator()(const quenbalo::Handle& h) const noexcept {
        // std::size_t is 32 bits in the browser build: fold the slot in through 64 bits.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(h.slot) << 32) ^ h.generation);
    }
};
