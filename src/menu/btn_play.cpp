#include "menu/btn_play.hpp"

#include "shell/rooms.hpp"
#include "shell/save_keys.hpp"
#include "shell/screen_cover.hpp"

namespace quenbalo::game {
namespace {

constexpr const char* kMenuTune = "musica_menu";
constexpr const char* kRatingMessage = "Thanks for playing the game! Why not rate me?";
constexpr const char* kRatingAccept = "Okay!";
constexpr const char* kRatingDecline = "Not Today!";
constexpr const char* kLeftPlaying[] = {"aplausos_largos_game_completed", "bg", "bg2", "bg3",
                                        "bg4"};

}  // namespace

void BtnPlay::create() {
    for (const char* sound : kLeftPlaying)
        stop(sound);
    set_sprite("btn_play");
    PopIn::create();
    set_alarm(1, kTuneFrom);
}

void BtnPlay::alarm(int n) {
    PopIn::alarm(n);
    if (n == 1) {
        // Sound switched on before this moment has started the tune already.
        if (!world().audio().is_playing(kMenuTune)) play_looping(kMenuTune);
        if (gs().veces_jugado == kRatingLaunch) ask_for_rating();
    } else if (n == 2) {
        play("click");
    }
}

// Counted past 6 first, so the prompt can never come back on this launch or a later one.
void BtnPlay::ask_for_rating() {
    GameState& g = gs();
    SaveSession file = world().save().open(g.kuki);
    g.veces_jugado += 1;
    file.write(kSaveSection, kKeyLaunches, g.veces_jugado);
    file.close();
    world().rating().show(kRatingMessage, kRatingAccept, kRatingDecline, g.srate);
}

void BtnPlay::tap(double, double) {
    stop(kMenuTune);
    set_alarm(2, 1);
    ir_a_room(world(), room_game);
}

}  // namespace quenbalo::game
