#include "platform/assets.hpp"

#include <cstdlib>

namespace quenbalo {

std::filesystem::path default_asset_dir() {
    if (const char* env = std::getenv("QUENBALO_ASSETS"); env != nullptr && *env != '\0')
        return env;
    return QUENBALO_ASSET_DIR;
}

Result<Assets> load_assets(const std::filesystem::path& dir) {
    using R = Result<Assets>;
    auto sprites = SpriteTable::load(dir / "sprites.json");
    if (!sprites) return R::failure(sprites.error());
    auto sounds = SoundTable::load(dir / "sounds.json");
    if (!sounds) return R::failure(sounds.error());
    auto rooms = RoomTable::load(dir / "rooms.json");
    if (!rooms) return R::failure(rooms.error());
    return Assets{dir, std::move(*sprites), std::move(*sounds), std::move(*rooms)};
}

}  // namespace quenbalo
