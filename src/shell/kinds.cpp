#include "shell/back_key.hpp"
#include "shell/boot.hpp"
#include "shell/decor.hpp"
#include "shell/screen_cover.hpp"
#include "shell/shell.hpp"

namespace quenbalo::game {

void register_shell_kinds(KindRegistry& kinds) {
    register_decor(kinds);
    kinds.add_kind<Boot>("vars");
    kinds.add_kind<ScreenCover>("fade_in");
    kinds.add_kind<ScreenUncover>("fade_out");
    kinds.add_kind<BackKey>("vk_back");
}

}  // namespace quenbalo::game
