#include "shell/boot.hpp"

#include <limits>

#include "shell/extra_keys.hpp"
#include "shell/extra_kinds.hpp"
#include "shell/rooms.hpp"
#include "shell/save_keys.hpp"
#include "shell/sparkle_colours.hpp"
#include "store_url.hpp"  // made by the build


namespace quenbalo::game {

void Boot::create() {
    GameState& g = gs();
    world().device().draw_straight_to_screen();
    world().device().keep_screen_awake();
    world().device().plain_taps_only();
    world().random().randomize();
    g.srate = QUENBALO_STORE_URL;
    g.kuki = kSaveFileName;

    // What the game keeps is never what makes room in a full save file.
    SaveStore& store = world().save();
    for (const char* key : kSaveKeys)
        store.own(kSaveSection, key);
    for (const char* key : kExtraKeys)
        store.own(kExtraSection, key);
    SaveSession file = store.open(g.kuki);
    g.score = 0;
    const int launches = file.read(kSaveSection, kKeyLaunches, 0);
    // The count stops at its top rather than wrapping round to a negative one.
    g.veces_jugado = launches < std::numeric_limits<int>::max() ? launches + 1 : launches;
    file.write(kSaveSection, kKeyLaunches, g.veces_jugado);
    g.hscore = file.read(kSaveSection, kKeyRunScore, 0);
    g.musica = file.read(kSaveSection, kKeySound, 1);
    g.nivel = file.read(kSaveSection, kKeyDay, 1);
    if (g.nivel < 1 || g.nivel > kDays) g.nivel = 1;  // a damaged day starts the run over
    file.close();

    g.tiempo_dia = 7200;
    g.pts_nivel = kDayGoals;
    g.fuente2 = SpriteFont(world().sprites(), world().sprites().find("fuente2"), 32, -25);
    g.colores = kSparkleColours;
    set_alarm(1, kWaitSteps);
    world().expect_room(room_menu);  // its art loads behind the boot screen
    // Once the save is read: the record of play starts from what it holds.
    if (world().extras()) {
        world().create_extra(kPlayRecordKind, 0, 0);
        world().create_extra(kNotSavingTagKind, 0, 0);
    }
}

void Boot::alarm(int n) {
    if (n == 1) world().goto_room(room_menu);
}

}  // namespace quenbalo::game
