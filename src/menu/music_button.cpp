#include "menu/music_button.hpp"

#include "menu/under_panel.hpp"
#include "shell/day_tunes.hpp"
#include "shell/rooms.hpp"
#include "shell/save_keys.hpp"
#include "shell/sound_cues.hpp"

namespace quenbalo::game {
namespace {
constexpr double kRestScale = 0.74;
constexpr double kTrembleScale = 0.78;
constexpr int kFrameOn = 0;
constexpr int kFrameOff = 1;
}  // namespace

void MusicButton::create() {
    set_sprite("btn_musica");
    depth = -10;
    act = 0;
    sig = world().random().range(1, 10);
    image_speed = 0;
    show(sound_on());
    panels_.emplace(world());
}

void MusicButton::show(bool on) {
    frame = on ? kFrameOn : kFrameOff;
    sonando = on ? 1 : 0;
}

void MusicButton::step() {
    ++act;
    // With sig at 4, steps one to four return here and the fifth sets the scale and draws a new
    // wait.
    if (act <= sig) return;
    act = 0;
    sig = world().random().range(1, 10);
    if (sonando == 1) {
        xscale = world().random().real_range(kRestScale, kTrembleScale);
        yscale = world().random().real_range(kRestScale, kTrembleScale);
    } else {
        // Brings the button back to rest if the switch-off caught it in mid-tremble.
        xscale = yscale = kRestScale;
    }
}

void MusicButton::draw(Canvas& canvas) {
    if (!panels_ || !panels_->open(world())) draw_self(canvas);
}

void MusicButton::tap(double, double) {
    image_speed = 0;
    GameState& g = gs();
    if (g.musica == 1) {
        g.musica = 0;
        show(false);
        request_cue(world(), cue_silence);
        // The menu has no cue entity; its tune goes quiet here.
        stop(kMenuTune);
    } else {
        g.musica = 1;
        show(true);
        request_cue(world(), cue_day_tune);
        if (world().room_name() == kMenuRoomName && !world().audio().is_playing(kMenuTune))
            play_looping(kMenuTune);
    }
    SaveSession file = world().save().open(g.kuki);
    file.write(kSaveSection, kKeySound, g.musica);
    file.close();
}

void MusicButton::dump_fields(nlohmann::json& out) const {
    out["act"] = act;
    out["sig"] = sig;
    out["sonando"] = sonando;
}

}  // namespace quenbalo::game
