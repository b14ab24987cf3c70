#include "menu/pause_button.hpp"
#include "menu/pause_panel.hpp"
#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_menu_kinds(KindRegistry& kinds) {
    // Pause.
    kinds.add_kind<PauseButton>("btn_pausa");
    kinds.add_kind<PausePanel>("cartel_pausa");
}

}  // namespace quenbalo::game
