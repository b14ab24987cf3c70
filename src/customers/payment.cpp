/*
 * Turns a served order into points. Tapping the note throws the first coin, and each coin arms the
 * throw of the next until the seat's counter in `totalmonedas` reaches six. Points are added as
 * coins land, not at the tap: six shares of 25 make 150, or six of 35 make 210 with a drink.
 */
#include "customers/payment.hpp"

#include "customers/seat_table.hpp"
#include "customers/signals.hpp"
#include "shell/floating_points.hpp"

namespace quenbalo::game {
namespace {

constexpr double kCoinGravity = 0.6;
constexpr double kFrontY = 64;    // at or above this a coin flies in front of everything
constexpr double kGroundY = 440;  // below this it has landed
constexpr int kFrontDepth = -7;
constexpr int kCoinInterval = 4;

}  // namespace

void MoneyNote::create() {
    set_sprite("dinero");
    depth = 1;  // on the table, under the waitress passing in front
}

void MoneyNote::tap(double /*px*/, double /*py*/) {
    if (!visible || input_locked(world())) return;
    const bool drink = gs().coca[static_cast<std::size_t>(seat_)] == 1;
    show_floating_points(world(), "puntos_subiendo", x, y - 30,
                         drink ? kNoteWorthWithDrink : kNoteWorth);
    const Seat& s = seat(seat_);
    world().create(s.coin, s.note_x, s.note_y);
    world().destroy(handle());
}

void Coin::create() {
    set_sprite("monedas");
    image_speed = 0.5;
    depth = 0;
    const Seat& s = seat(seat_);
    vspeed = s.coin_vspeed;
    hspeed = s.coin_hspeed;
    gravity = kCoinGravity;
    int& chain = gs().totalmonedas[static_cast<std::size_t>(seat_)];
    ++chain;
    // Coins 1 to 5 arm a successor; the sixth resets the counter so that the seat's next note
    // starts a full chain.
    if (chain >= kCoinsPerNote) {
        chain = 0;
    } else {
        set_alarm(0, kCoinInterval);
    }
}

// Coins start upwards, so this one is still in flight four steps later to throw the next.
void Coin::alarm(int n) {
    if (n != 0) return;
    const Seat& s = seat(seat_);
    world().create(s.coin, s.note_x, s.note_y);
}

void Coin::step() {
    if (y <= kFrontY) depth = kFrontDepth;
    if (y <= kGroundY) return;
    // Coins that land after the day has failed vanish without paying.
    if (!world().exists("level_failed")) {
        GameState& g = gs();
        g.nuevos_puntos += kCoinShare;
        int worth = kNoteWorth;
        if (g.coca[static_cast<std::size_t>(seat_)] == 1) {
            g.nuevos_puntos += kCoinDrinkExtra;
            worth = kNoteWorthWithDrink;
        }
        request_cue(world(), cue_coin_landing, 1);
        // One label at a time, showing the whole note's worth rather than this coin's share.
        if (!world().exists("puntos_subiendo2"))
            show_floating_points(world(), "puntos_subiendo2", x, y - 20, worth);
    }
    world().destroy(handle());
}

}  // namespace quenbalo::game
