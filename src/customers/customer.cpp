#include "customers/customer.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "customers/menu_items.hpp"
#include "customers/payment.hpp"
#include "customers/seat_table.hpp"
#include "customers/signals.hpp"
#include "platform/kind_cast.hpp"
#include "shell/floating_points.hpp"
#include "shell/game_events.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {
namespace {

constexpr int kLooks = 16;
constexpr int kFirstGirlLook = 9;  // looks 9..15 are the girls

// A slow blink, then a double one; the last moment only holds the eyes open.
std::shared_ptr<const Timeline> blink_timeline() {
    // Built on the first call and then shared by the customers; it is const, so no one of them can
    // alter another's blink.
    static const auto timeline = [] {
        auto t = std::make_shared<Timeline>();
        const auto frame = [](double f) { return [f](Entity& e) { e.frame = f; }; };
        t->moments = {{0, frame(0)},   {150, frame(1)}, {157, frame(0)}, {260, frame(1)},
                      {265, frame(0)}, {271, frame(1)}, {276, frame(0)}, {420, frame(0)}};
        return t;
    }();
    return timeline;
}

void show(Entity* e, bool on) {
    if (e != nullptr) e->visible = on;
}

}  // namespace

void Customer::create() {
    depth = 1;
    set_sprite("cliente_look0");
    image_speed = 0;
    visible = false;
}

void Customer::alarm(int n) {
    switch (n) {
        case 0:
            serve_check();
            break;
        case 1:
            arrive();
            break;
        case 2:
            show_order();
            break;
        case 3:
            leave();
            break;
        case 4:
        case 5:
        case 6:
            play("plop");
            break;
        default:
            break;
    }
}

void Customer::arrive() {
    ++gs().clientes_sentados;
    seated_ = true;
    paid_ = false;
    blamed_ = false;
    im = world().random().range(0, kLooks - 1);
    set_sprite("cliente_look" + std::to_string(im));
    scalex = world().random().range(0, 1) == 0 ? -1 : 1;
    xscale = scalex;
    image_speed = 0;
    visible = true;
    timeline_start(blink_timeline(), true);
    tween_fade(0, 1, 60, tween::Curve::QuintOut);
    set_alarm(2, world().random().range(60, 120));
    request_cue(world(), im > 8 ? cue_hello : cue_hey, 1);
}

void Customer::show_order() {
    const Seat& s = seat(seat_);
    if (Entity* bubble = world().first(s.bubble)) {
        bubble->visible = true;
        bubble->tween_scale(0.85, 1, 30, tween::Curve::ElasticOut);
    }
    vel = world().random().range(2400, 3000);
    if (Entity* bar = world().first(s.bar)) {
        bar->visible = true;
        bar->frame = 0;
        bar->image_speed = 60.0 / vel;
    }
    set_alarm(3, vel);

    const MenuArray& menu = build_order(gs(), seat_, world().random());
    if (seat_ == 4) {
        std::string line = "pedido4=";
        for (int i = 0; i < kMenuItems; ++i) {
            if (i > 0) line += ',';
            line += std::to_string(menu[static_cast<std::size_t>(i)]);
        }
        world().log().line(line);
    }

    for (std::size_t k = 0; k < s.icons.size(); ++k) {
        Entity* icon = world().first(s.icons[k]);
        if (icon == nullptr) continue;
        icon->image_speed = 0;
        icon->frame = menu[k];
        icon->alpha = 0;
        icon->visible = true;
        icon->tween_fade(0, 1, 1, tween::Curve::Linear, 15 * static_cast<int>(k + 1));
    }
    // Each plop comes two steps before its icon pops up.
    set_alarm(4, 13);
    set_alarm(5, 28);
    set_alarm(6, 43);
}

void Customer::leave() {
    if (!seated_) return;  // every arrival is matched by exactly one leaving
    seated_ = false;
    set_alarm(2, -1);
    const Seat& s = seat(seat_);
    show(world().first(s.bubble), false);
    if (Entity* bar = world().first(s.bar)) {
        bar->visible = false;
        bar->image_speed = 0;
    }
    for (const std::string_view icon : s.icons)
        show(world().first(icon), false);

    // Before the day's end nobody served her: her patience ran out.
    if (!paid_ && !blamed_ && !day_ended(world()))
        announce(world(), LeftUnserved{seat_, vel, std::max(alarm_value(3), 0)});
    GameState& g = gs();
    --g.clientes_sentados;
    world().log().line("sale " + std::string(s.customer) +
                       ": clientes_sentados=" + std::to_string(g.clientes_sentados));
    g.mesa[static_cast<std::size_t>(seat_)] = 0;
    erase_order(g, seat_);
    if (!day_ended(world())) request_cue(world(), girl_look() ? cue_bye_chica : cue_bye_chico, 1);
    tween_fade(1, 0, 60, tween::Curve::Linear);
}

bool Customer::girl_look() const {
    return im >= kFirstGirlLook;
}

void Customer::serve_check() {
    arrival_reset(world());
    const GameState& g = gs();
    if (g.servido[0] == kEmptySlot && g.servido[1] == kEmptySlot && g.servido[2] == kEmptySlot)
        return;
    // She reached a table whose customer left while she walked: nobody to serve or
    // to blame, so she just stops (and nobody is counted out twice).
    if (!seated_) return;
    // Served already and about to go: her order still stands until she leaves,
    // but it is not to be paid or punished twice.
    if (paid_) return;
    const OrderLack lack = order_lack(g, seat_);
    if (lack.complete()) {
        serve_correct(lack.order);
    } else {
        serve_wrong(lack);
    }
}

void Customer::serve_correct(const Items& dishes) {
    paid_ = true;
    GameState& g = gs();
    g.coca[static_cast<std::size_t>(seat_)] = order_has_drink(g, seat_);
    announce(world(), ServedRight{seat_, dishes,
                                  g.coca[static_cast<std::size_t>(seat_)] == 1 ? kNoteWorthWithDrink
                                                                               : kNoteWorth});
    for (const char* icon : {"servido0", "servido1", "servido2"})
        show(world().first(icon), false);
    g.servido.fill(kEmptySlot);
    set_alarm(3, 45);
    request_cue(world(), cue_thankyou, 1);
    const Seat& s = seat(seat_);
    world().create(s.note, s.note_x, s.note_y);
}

void Customer::serve_wrong(const OrderLack& lack) {
    blamed_ = true;
    announce(world(), ServedWrong{seat_, lack.missing, lack.extra});
    set_alarm(3, 1);
    world().create("cara_enfadada", x + 42, y - 100);
    request_cue(world(), cue_sorry, 30);
    const int penalty = -5 * world().random().range(1, 5);
    show_floating_points(world(), "puntos_subiendo", x, y - 30, penalty);
    if (const Entity* label = world().first("label_score"))
        show_floating_points(world(), "puntos_subiendo", label->x, label->y - 20, penalty);
    GameState& g = gs();
    g.score += penalty;
    if (g.score < 0) g.score = 0;
}

namespace {
bool shown(const Entity* e) {
    return e != nullptr && e->visible && e->alpha > 0;
}
}  // namespace

bool order_waiting(const World& world, int seat) {
    const Seat& s = game::seat(seat);
    return world.state<GameState>().pe[static_cast<std::size_t>(seat)][0] != kNoOrder &&
           shown(world.first(s.bubble)) && !world.exists(s.note);
}

bool money_waiting(const World& world, int seat) {
    return shown(world.first(game::seat(seat).note));
}

int patience_left(const World& world, int seat) {
    return patience_left(world, world.kind_id(game::seat(seat).customer));
}

int patience_left(const World& world, KindId customer) {
    const auto* her = kind_cast<Customer>(world.first(customer));
    return her != nullptr ? her->patience_left() : -1;
}

std::array<KindId, kTables> customer_kinds(const World& world) {
    std::array<KindId, kTables> kinds;
    for (int s = 0; s < kTables; ++s)
        kinds[static_cast<std::size_t>(s)] = world.kind_id(game::seat(s).customer);
    return kinds;
}

// The alpha test also covers her departure: `leave()` fades her out but never clears `visible`.
bool Customer::accepts_taps() const {
    return visible && alpha == 1 && !input_locked(world()) && !world().exists(seat(seat_).note);
}

void Customer::send_waitress(double offset) {
    const Entity* station = world().first(seat(seat_).station);
    if (station == nullptr) return;
    Trip trip;
    trip.facing_x = station->x;
    trip.dest_x = station->x;
    trip.dest_y = station->y + offset;
    trip.ref_x = x;
    trip.ref_y = y;
    trip.walk_on_equal = true;
    // The trip reports back to this customer, whose alarm 0 then runs `serve_check()`.
    trip.arrival = handle();
    start_trip(world(), trip);
}

void Customer::tap(double /*px*/, double /*py*/) {
    if (!accepts_taps()) return;
    send_waitress(seat(seat_).customer_offset);
}

void Customer::dump_fields(nlohmann::json& out) const {
    out["im"] = im;
    out["scalex"] = scalex;
    out["vel"] = vel;
    out["sentado"] = seated_;
}

}  // namespace quenbalo::game
