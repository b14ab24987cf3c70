#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/board_link.hpp"
#include "platform/save_store.hpp"

namespace quenbalo::board {

// Kept in the save file's [extra] section, written only when the player changes them.
inline constexpr const char* kExtraShare = "board_share";  // 1: share my scores
inline constexpr const char* kExtraName = "board_name";    // the name's code + 1; 0: none yet
inline constexpr std::array<const char*, 4> kExtraClient = {"board_id_0", "board_id_1",
                                                            "board_id_2", "board_id_3"};
// Every key above: the game's own, never dropped to make room in a full save file.
inline constexpr std::array<const char*, 6> kExtraShareKeys = {
    kExtraShare, kExtraName, kExtraClient[0], kExtraClient[1], kExtraClient[2], kExtraClient[3]};

struct ShareSettings {
    bool on = false;
    int name_code = 0;
    std::array<std::uint32_t, 4> client{};  // all zero: not made yet

    bool has_client() const { return client != std::array<std::uint32_t, 4>{}; }
    std::string client_hex() const;
    // What the link is told: sharing as whom, or nothing while it is off.
    std::optional<Sharing> sharing() const;
};

ShareSettings read_share_settings(SaveStore& save, const std::string& file);
void write_share_settings(SaveStore& save, const std::string& file, const ShareSettings& s);
// An id no other device has, made from the system's entropy (never the game's random source,
// whose draws the rules own).
std::array<std::uint32_t, 4> new_client_id();

}  // namespace quenbalo::board
