#include "menu/music_button.hpp"
#include "menu/sound_cues.hpp"
#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_menu_kinds(KindRegistry& kinds) {
    kinds.add_kind<SoundCues>("sound");
    kinds.add_kind<MusicButton>("btn_musica");
}

}  // namespace quenbalo::game
