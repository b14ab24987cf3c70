#include "platform/assets.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/json_file.hpp"
#include "platform/start_stage.hpp"

namespace quenbalo {
namespace {

bool inside_build_tree(const std::filesystem::path& binary) {
    std::error_code ec;
    const auto tree = std::filesystem::canonical(QUENBALO_BUILD_TREE, ec);
    if (ec) return false;
    const auto [end, at] = std::mismatch(tree.begin(), tree.end(), binary.begin(), binary.end());
    return end == tree.end();
}

}  // namespace

std::filesystem::path default_asset_dir() {
    if (const char* env = std::getenv("QUENBALO_ASSETS"); env != nullptr && *env != '\0')
        return env;
    // An installed game: found from the binary's own folder, so the tree can move.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed =
            (self.parent_path() / QUENBALO_INSTALLED_ASSET_DIR).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
        // Only a binary of the build tree plays from the checkout; an installed
        // copy without its own files says so rather than run from someone's tree.
        if (!inside_build_tree(self)) return installed;
    }
    return QUENBALO_ASSET_DIR;
}

Result<Assets> load_assets(const std::filesystem::path& dir) {
    using R = Result<Assets>;
#ifdef __EMSCRIPTEN__
    // The page's code is compiled a function at a time, as each is first
    // called: a tiny table read in a task of its own takes the reader's share.
    (void)parse_json(R"({"a":[0,0.5,-1e3,"b\n",true,false,null,{}]})", "warm-up");
    next_start_stage();
#endif
    auto sprites = SpriteTable::load(dir / "sprites.json");
    if (!sprites) return R::failure(sprites.error());
    next_start_stage();  // the page reads its tables a task each
    auto sounds = SoundTable::load(dir / "sounds.json");
    if (!sounds) return R::failure(sounds.error());
    next_start_stage();
    auto rooms = RoomTable::load(dir / "rooms.json");
    if (!rooms) return R::failure(rooms.error());
    return Assets{dir, std::move(*sprites), std::move(*sounds), std::move(*rooms)};
}

}  // namespace quenbalo
