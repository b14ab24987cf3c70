#pragma once

#include <filesystem>

#include "platform/result.hpp"
#include "platform/room_table.hpp"
#include "platform/sound_table.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo {

// The data files beside the pictures and sounds.
struct Assets {
    std::filesystem::path dir;
    SpriteTable sprites;
    SoundTable sounds;
    RoomTable rooms;
};

// QUENBALO_ASSETS when set, else the installed folder beside the binary
// (bin/../share/quenbalo) when there is one, else the folder the build was made from.
std::filesystem::path default_asset_dir();
Result<Assets> load_assets(const std::filesystem::path& dir);

}  // namespace quenbalo
