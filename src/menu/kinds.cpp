#include "menu/btn_play.hpp"
#include "menu/day_selector.hpp"
#include "menu/menu.hpp"
#include "menu/menu_buttons.hpp"
#include "menu/music_button.hpp"
#include "menu/pause_button.hpp"
#include "menu/pause_panel.hpp"
#include "menu/sound_cues.hpp"
#include "menu/titulo.hpp"
#include "shell/extra_kinds.hpp"

namespace quenbalo::game {

void register_menu_kinds(KindRegistry& kinds) {
    // Main menu.
    kinds.add_kind<Titulo>("titulo");
    kinds.add_kind<BtnPlay>("btn_play");
    kinds.add_kind<BtnExit>("btn_exit");
    // The extra argument is the panel that PanelButton's constructor takes, which lets one class
    // serve both buttons.
    kinds.add_kind<PanelButton>("btn_achievements", kTrophyPanelKind);
    kinds.add_kind<PanelButton>("btn_leaderboard", kBestRunsPanelKind);
    kinds.add_kind<DaySelector>("cambiar_dia_desde_menu");
    kinds.add_kind<SoundCues>("sound");
    kinds.add_kind<MusicButton>("btn_musica");
    // Pause.
    kinds.add_kind<PauseButton>("btn_pausa");
    kinds.add_kind<PausePanel>("cartel_pausa");
}

}  // namespace quenbalo::game
