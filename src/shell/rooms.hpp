#pragma once

namespace quenbalo::game {

// Room numbers in the room order; the names live in the room table.
enum Room : int {
    room_boot = 0,
    room_menu = 1,
    room_game = 2,
    room_new_recipe = 3,
    room_final = 4,
};

inline constexpr const char* kMenuRoomName = "room_menu";
inline constexpr const char* kNewRecipeRoomName = "room_new_recipe";

}  // namespace quenbalo::game
