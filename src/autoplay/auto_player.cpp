#include "autoplay/auto_player.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "shell/items.hpp"

namespace quenbalo {
namespace {

using Thing = PlayView::Thing;
constexpr int kDrink = 0;

bool shown(const Thing* e) {
    return e != nullptr && e->visible;
}

bool inside(const Box& b, double x, double y) {
    return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

game::Items order_of(const PlayView& view, int seat) {
    game::Items items;
    for (const int item : view.orders[static_cast<std::size_t>(seat)])
        if (item >= 0) items.add(item);
    return items;
}

game::OrderLack lack_at(const PlayView& view, int seat) {
    return game::lack_of(order_of(view, seat), view.tray);
}

// A tap at the middle of the entity's shape, when it has one.
std::optional<AutoPlayer::Input> centre_of(const Thing* e) {
    if (e == nullptr || !e->box) return std::nullopt;
    return AutoPlayer::Input{AutoPlayer::Input::Type::Tap, e->box->centre_x(), e->box->centre_y()};
}

}  // namespace

bool AutoPlayer::looks() {
    if (wait_ > 0) {
        --wait_;
        // Taking its own time after an input is not finding nothing to tap.
        if (!resting_) ++idle_;
        return false;
    }
    resting_ = false;
    ++idle_;
    return true;
}

std::optional<AutoPlayer::Input> AutoPlayer::next(const PlayView& view) {
    wait_ = 0;
    auto in = decide(view);
    wait_ = std::max(wait_, knobs_.glance);
    if (in) {
        ++inputs_;
        idle_ = 0;
        resting_ = true;
    }
    return in;
}

std::optional<AutoPlayer::Input> AutoPlayer::decide(const PlayView& view) {
    const auto centre = [&](const Thing* e, int then_wait) {
        wait_ = then_wait;
        return centre_of(e);
    };
    if (view.way_on) {  // nothing else takes a tap while it is there
        wait_ = knobs_.reaction;
        return Input{Input::Type::Tap, view.way_on->centre_x(), view.way_on->centre_y()};
    }
    if (view.room == "room_menu") {
        if (saw_final_) {
            wait_ = knobs_.retry;
            return Input{Input::Type::Back};
        }
        return centre(view.play_button, knobs_.room_change);
    }
    if (view.room == "room_new_recipe") {
        const Thing* panel = view.recipe_panel;
        if (panel == nullptr || panel->xscale < 1) return std::nullopt;
        return centre(panel, knobs_.retry);
    }
    if (view.room == "room_final") {
        const Thing* panel = view.final_panel;
        if (panel == nullptr || panel->xscale < 1) return std::nullopt;
        if (!saw_final_) {  // the run is won: a moment to enjoy it first
            saw_final_ = true;
            wait_ = knobs_.savour;
            return std::nullopt;
        }
        return centre(view.final_dancer, knobs_.room_change);
    }
    if (view.room == "room_game") {
        auto in = play_day(view);
        if (in && slips_.lapse()) wait_ = std::max(wait_, knobs_.lapse);
        return in;
    }
    return std::nullopt;
}

// A point of the entity's shape that no other tap target covers, so that the
// tap reaches only what it is meant for; things of kind `mate` (a customer's
// bubble) may share it.
std::optional<AutoPlayer::Input> AutoPlayer::tap(const PlayView& view, const Thing* e,
                                                 std::string_view mate) {
    if (e == nullptr || !e->box) return std::nullopt;
    const Box& b = *e->box;
    const double w = b.right - b.left, h = b.bottom - b.top;
    const std::vector<Thing>& others = view.everything();
    const auto clear = [&](double x, double y) {
        for (const Thing& o : others) {
            const bool itself = &o == e || (o.id != 0 && o.id == e->id);
            if (itself || !o.box || o.backdrop || o.kind == mate) continue;
            if (inside(*o.box, x, y)) return false;
        }
        return true;
    };
    wait_ = knobs_.reaction;
    static constexpr std::array<double, 5> kAcross{0.5, 0.35, 0.65, 0.2, 0.8};
    for (const double fy : kAcross)
        for (const double fx : kAcross)
            if (clear(b.left + w * fx, b.top + h * fy))
                return Input{Input::Type::Tap, b.left + w * fx, b.top + h * fy};
    return Input{Input::Type::Tap, b.left + w / 2, b.top + h / 2};
}

std::optional<AutoPlayer::Input> AutoPlayer::play_day(const PlayView& view) {
    for (const Thing* panel : {view.day_won, view.day_lost})
        if (panel != nullptr) {
            customer_ = -1;
            restocking_ = false;
            const auto in = tap(view, panel);
            wait_ = knobs_.retry;
            return in;
        }
    if (view.paused) {
        const auto in = tap(view, view.pause_panel);
        wait_ = knobs_.retry;
        return in;
    }
    if (view.shop_panel != nullptr) return shop(view);
    if (view.day_banner != nullptr || view.lets_go != nullptr) return std::nullopt;

    // The money first: a note left lying blocks its table.
    for (const Thing* note : view.notes)
        if (shown(note)) return tap(view, note);

    // One trip at a time: wait while she walks to her last target (the machine
    // brews on its own, so a trip to it need not be waited for).
    const Thing* machine = view.machine;
    if (const Thing* trip = view.trip;
        trip != nullptr && view.walking && (machine == nullptr || trip->kind != machine->kind))
        return std::nullopt;

    const Thing* pickup = view.stations[kDrink];
    const bool drink_waiting = shown(pickup);
    const bool brewing = machine != nullptr && view.brewing;
    // Keep a drink coming: most orders want one. (A drink just picked up still
    // shows for a moment, so it is waiting until it has gone.)
    const bool can_brew = machine != nullptr && !drink_waiting && !brewing && pickup != nullptr;
    if (can_brew && knobs_.brew_ahead) return tap(view, machine);

    const auto& held = view.tray;
    const bool empty_tray = std::all_of(held.begin(), held.end(), [](int i) { return i < 0; });
    const auto seat = choose_customer(view);
    if (!seat) {
        customer_ = -1;
        return std::nullopt;
    }
    customer_ = *seat;
    const auto s = static_cast<std::size_t>(*seat);
    const game::OrderLack lack = lack_at(view, *seat);
    const game::Items& need = lack.missing;
    if (!lack.extra.empty()) return tap(view, view.bin);  // a wrong load: start again
    if (need.empty() && !empty_tray) {
        const auto to = slips_.aim(s, view.customers);
        const Thing* bubble = view.bubbles[to];
        return tap(view, view.customers[to], bubble != nullptr ? bubble->kind : std::string_view{});
    }

    const auto stock = [&](int item) { return view.stock[static_cast<std::size_t>(item)]; };
    for (const int item : need) {
        if (item == kDrink) continue;
        const Thing* station = view.stations[static_cast<std::size_t>(item)];
        if (stock(item) > 0 && shown(station))
            return tap(view,
                       view.stations[slips_.aim(static_cast<std::size_t>(item), view.stations)]);
    }
    for (const int item : need)
        if (item != kDrink && stock(item) <= 0) {
            restocking_ = true;
            return tap(view, view.phone);
        }
    if (std::find(need.begin(), need.end(), kDrink) != need.end()) {
        if (drink_waiting) return tap(view, view.stations[slips_.aim(0, view.stations)]);
        if (can_brew) return tap(view, machine);  // no drink was brewed ahead
    }
    return std::nullopt;  // the drink is still brewing
}

std::optional<int> AutoPlayer::choose_customer(const PlayView& view) {
    struct Candidate {
        int seat;
        double patience;
        bool fits;
    };
    std::vector<Candidate> ready;
    for (int s = 0; s < PlayView::kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const Thing* c = view.customers[i];
        if (!shown(c) || c->alpha != 1) continue;
        if (view.notes[i] != nullptr || order_of(view, s).count != 3) continue;
        ready.push_back({s, static_cast<double>(view.patience[i]), lack_at(view, s).extra.empty()});
    }
    if (ready.empty()) return std::nullopt;
    const double margin = knobs_.patience_margin;
    for (const Candidate& c : ready)  // stay with the one being served
        if (c.seat == customer_ && c.patience > margin / 2) return c.seat;
    // What the tray already holds decides first, then who has waited longest.
    std::stable_sort(ready.begin(), ready.end(), [&](const Candidate& a, const Candidate& b) {
        const bool ea = a.patience > margin, eb = b.patience > margin;
        if (ea != eb) return ea;
        if (a.fits != b.fits) return a.fits;
        return a.patience < b.patience;
    });
    return ready.front().seat;
}

std::optional<AutoPlayer::Input> AutoPlayer::shop(const PlayView& view) {
    const auto press = [&](const Thing* e) {
        wait_ = knobs_.reaction;
        return centre_of(e);
    };
    const Thing* ok = view.shop_ok;
    if (ok == nullptr || !ok->box) return std::nullopt;  // still opening
    if (!restocking_) return press(view.shop_close);
    for (int d = 1; d <= PlayView::kDishes; ++d) {
        const auto i = static_cast<std::size_t>(d);
        const Thing* button = view.shop_buttons[i];
        if (button == nullptr) continue;
        if (view.ordered[i] < game::kFullStock && view.stock[i] <= knobs_.refill_at)
            return press(button);
    }
    restocking_ = false;
    return press(ok);
}

}  // namespace quenbalo
