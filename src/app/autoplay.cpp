#include "app/autoplay.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace quenbalo {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSeats = 5;
constexpr int kDishes = 12;
constexpr int kDrink = 0;
constexpr std::array<int, 13> kCodes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

// How long a person takes between one deliberate tap and the next, in steps.
constexpr int kReaction = 4;
// Steps between two looks at the screen while nothing needs doing.
constexpr int kGlance = 2;
// A tap that starts a covered room change is not repeated: a second one would
// start the cover's countdown again.
constexpr int kRoomChange = 120;
// How long it looks at the final screen before tapping on.
constexpr int kSavour = 240;
// Panels and buttons that need a moment before they listen are tried this often.
constexpr int kRetry = 15;
// A customer with less patience left than this is not worth walking to.
constexpr double kPatienceMargin = 240;
// Dishes at or below this stock are refilled whenever the phone is open anyway.
constexpr int kRefillAt = 1;

int item_of(int code) {
    const auto it = std::find(kCodes.begin(), kCodes.end(), code);
    return it == kCodes.end() ? -1 : static_cast<int>(it - kCodes.begin());
}

bool shown(const Json* e) {
    return e != nullptr && e->at("visible").get<bool>();
}

double alarm(const Json& e, int n) {
    return e.at("alarms").at(static_cast<std::size_t>(n)).get<double>();
}

bool inside(const Json& box, double x, double y) {
    return x >= box[0].get<double>() && x <= box[2].get<double>() && y >= box[1].get<double>() &&
           y <= box[3].get<double>();
}

// The tray's items, -1 for each empty slot.
std::array<int, 3> tray(const Json& gs) {
    std::array<int, 3> t{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int code = gs.at("servido").at(i).get<int>();
        t[i] = code == -1 ? -1 : item_of(code);
    }
    return t;
}

std::vector<int> order_of(const Json& gs, int seat) {
    const Json& p = gs.at("pedido" + std::to_string(seat));
    std::vector<int> items;
    for (std::size_t i = 0; i < 3; ++i)
        if (const int item = p.at(i).get<int>(); item >= 0) items.push_back(item);
    return items;
}

// What the order still needs beyond the tray; empty when the tray holds it
// exactly. `extra` tells whether the tray holds something the order does not.
std::vector<int> missing(std::vector<int> order, const std::array<int, 3>& held, bool& extra) {
    extra = false;
    for (const int item : held) {
        if (item < 0) continue;
        const auto it = std::find(order.begin(), order.end(), item);
        if (it == order.end()) {
            extra = true;
        } else {
            order.erase(it);
        }
    }
    return order;
}

// A tap at the middle of the entity's shape, when it has one.
std::optional<AutoPlayer::Input> centre_of(const Json* e) {
    if (e == nullptr || e->at("bbox").is_null()) return std::nullopt;
    const Json& b = e->at("bbox");
    return AutoPlayer::Input{AutoPlayer::Input::Type::Tap,
                             (b[0].get<double>() + b[2].get<double>()) / 2,
                             (b[1].get<double>() + b[3].get<double>()) / 2};
}

}  // namespace

bool AutoPlayer::looks() {
    if (wait_ > 0) {
        --wait_;
        return false;
    }
    return true;
}

std::optional<AutoPlayer::Input> AutoPlayer::next(const Json& state, std::string_view room) {
    wait_ = 0;
    auto in = decide(state, room);
    wait_ = std::max(wait_, kGlance);
    if (in) ++inputs_;
    return in;
}

std::optional<AutoPlayer::Input> AutoPlayer::decide(const Json& state, std::string_view room) {
    const Json& list = state.at("entities");
    Entities all;
    for (const Json& e : list)
        all.try_emplace(e.at("kind").get<std::string>(), &e);
    const auto get = [&](const std::string& kind) -> const Json* {
        const auto it = all.find(kind);
        return it == all.end() ? nullptr : it->second;
    };
    const auto centre = [&](const Json* e, int then_wait) {
        wait_ = then_wait;
        return centre_of(e);
    };

    if (room == "room_menu") {
        if (saw_final_) {
            wait_ = kRetry;
            return Input{Input::Type::Back};
        }
        return centre(get("btn_play"), kRoomChange);
    }
    if (room == "room_new_recipe") {
        const Json* panel = get("cartel_new_recipe");
        if (panel == nullptr || panel->at("xscale").get<double>() < 1) return std::nullopt;
        return centre(panel, kRetry);
    }
    if (room == "room_final") {
        const Json* panel = get("cartel_game_completed");
        if (panel == nullptr || panel->at("xscale").get<double>() < 1) return std::nullopt;
        if (!saw_final_) {  // the run is won: a moment to enjoy it first
            saw_final_ = true;
            wait_ = kSavour;
            return std::nullopt;
        }
        return centre(get("final_chica_saltando"), kRoomChange);
    }
    if (room == "room_game") return play_day(state.at("gamestate"), all, list);
    return std::nullopt;
}

std::optional<AutoPlayer::Input> AutoPlayer::play_day(const Json& gs, const Entities& all,
                                                      const Json& list) {
    const auto get = [&](const std::string& kind) -> const Json* {
        const auto it = all.find(kind);
        return it == all.end() ? nullptr : it->second;
    };
    // A point of the entity's shape that no other tap target covers, so that the
    // tap reaches only what it is meant for; `mate` (a customer's bubble) may share it.
    const auto tap = [&](const Json* e, const std::string& mate = {}) -> std::optional<Input> {
        if (e == nullptr || e->at("bbox").is_null()) return std::nullopt;
        const Json& b = e->at("bbox");
        const double l = b[0].get<double>(), t = b[1].get<double>();
        const double w = b[2].get<double>() - l, h = b[3].get<double>() - t;
        const auto clear = [&](double x, double y) {
            for (const Json& o : list) {
                if (&o == e || o.at("bbox").is_null()) continue;
                const std::string& kind = o.at("kind").get_ref<const std::string&>();
                if (kind.starts_with("fondo") || kind == mate) continue;
                if (inside(o.at("bbox"), x, y)) return false;
            }
            return true;
        };
        static constexpr std::array<double, 5> kAcross{0.5, 0.35, 0.65, 0.2, 0.8};
        for (const double fy : kAcross)
            for (const double fx : kAcross)
                if (clear(l + w * fx, t + h * fy)) {
                    wait_ = kReaction;
                    return Input{Input::Type::Tap, l + w * fx, t + h * fy};
                }
        wait_ = kReaction;
        return Input{Input::Type::Tap, l + w / 2, t + h / 2};
    };

    for (const char* panel : {"level_completed", "level_failed"})
        if (const Json* p = get(panel)) {
            customer_ = -1;
            restocking_ = false;
            const auto in = tap(p);
            wait_ = kRetry;
            return in;
        }
    if (gs.at("isPaused").get<bool>()) {
        const auto in = tap(get("cartel_pausa"));
        wait_ = kRetry;
        return in;
    }
    if (get("cartel_comprar") != nullptr) return shop(gs, all);
    if (get("cartel_day") != nullptr || get("lets_go") != nullptr) return std::nullopt;

    // The money first: a note left lying blocks its table.
    for (int s = 0; s < kSeats; ++s)
        if (const Json* note = get("dinero" + std::to_string(s)); shown(note)) return tap(note);

    // One trip at a time: wait while she walks to her last target (the machine
    // brews on its own, so a trip to it need not be waited for).
    const std::int64_t last = gs.at("ultimo_objeto").get<std::int64_t>();
    for (const Json& e : list)
        if (e.at("id").get<std::int64_t>() == last && alarm(e, 0) >= 0 &&
            e.at("kind").get_ref<const std::string&>() != "maquina_bebidas")
            return std::nullopt;

    const Json* machine = get("maquina_bebidas");
    const Json* pickup = get("comida0");
    const bool drink_waiting = shown(pickup);
    const bool brewing =
        machine != nullptr && (machine->at("contador").get<int>() > 0 || alarm(*machine, 1) >= 0);
    // Keep a drink coming: most orders want one.
    if (machine != nullptr && !drink_waiting && !brewing && pickup != nullptr &&
        alarm(*pickup, 1) < 0)
        return tap(machine);

    const auto held = tray(gs);
    const bool empty_tray = std::all_of(held.begin(), held.end(), [](int i) { return i < 0; });
    const auto seat = choose_customer(gs, all);
    if (!seat) {
        customer_ = -1;
        return std::nullopt;
    }
    customer_ = *seat;
    bool extra = false;
    const auto need = missing(order_of(gs, *seat), held, extra);
    if (extra) return tap(get("basura"));  // a wrong load: start again
    const std::string who = std::to_string(*seat);
    if (need.empty() && !empty_tray) return tap(get("cliente" + who), "bocadillo" + who);

    const auto& stock = gs.at("total_comida");
    for (const int item : need) {
        if (item == kDrink) continue;
        const Json* station = get("comida" + std::to_string(item));
        if (stock.at(static_cast<std::size_t>(item)).get<int>() > 0 && shown(station))
            return tap(station);
    }
    for (const int item : need)
        if (item != kDrink && stock.at(static_cast<std::size_t>(item)).get<int>() <= 0) {
            restocking_ = true;
            return tap(get("telefono"));
        }
    if (std::find(need.begin(), need.end(), kDrink) != need.end() && drink_waiting)
        return tap(pickup);
    return std::nullopt;  // the drink is still brewing
}

std::optional<int> AutoPlayer::choose_customer(const Json& gs, const Entities& all) {
    const auto held = tray(gs);
    struct Candidate {
        int seat;
        double patience;
        bool fits;
    };
    std::vector<Candidate> ready;
    for (int s = 0; s < kSeats; ++s) {
        const std::string n = std::to_string(s);
        const auto c = all.find("cliente" + n);
        if (c == all.end() || !shown(c->second) || c->second->at("alpha").get<double>() != 1)
            continue;
        if (all.contains("dinero" + n) || order_of(gs, s).size() != 3) continue;
        bool extra = false;
        missing(order_of(gs, s), held, extra);
        ready.push_back({s, alarm(*c->second, 3), !extra});
    }
    if (ready.empty()) return std::nullopt;
    for (const Candidate& c : ready)  // stay with the one being served
        if (c.seat == customer_ && c.patience > kPatienceMargin / 2) return c.seat;
    // What the tray already holds decides first, then who has waited longest.
    std::stable_sort(ready.begin(), ready.end(), [](const Candidate& a, const Candidate& b) {
        const bool ea = a.patience > kPatienceMargin, eb = b.patience > kPatienceMargin;
        if (ea != eb) return ea;
        if (a.fits != b.fits) return a.fits;
        return a.patience < b.patience;
    });
    return ready.front().seat;
}

std::optional<AutoPlayer::Input> AutoPlayer::shop(const Json& gs, const Entities& all) {
    const auto get = [&](const std::string& kind) -> const Json* {
        const auto it = all.find(kind);
        return it == all.end() ? nullptr : it->second;
    };
    const auto press = [&](const Json* e) {
        wait_ = kReaction;
        return centre_of(e);
    };
    const Json* ok = get("ok_cartel_comprar");
    if (ok == nullptr || ok->at("bbox").is_null()) return std::nullopt;  // still opening
    if (!restocking_) return press(get("cerrar_cartel_comprar"));
    for (int d = 1; d <= kDishes; ++d) {
        const Json* button = get("comprar_comida" + std::to_string(d));
        if (button == nullptr) continue;
        const int pending = gs.at("compra" + std::to_string(d)).get<int>();
        const int stock = gs.at("total_comida").at(static_cast<std::size_t>(d)).get<int>();
        if (pending < 3 && stock <= kRefillAt) return press(button);
    }
    restocking_ = false;
    return press(ok);
}

}  // namespace quenbalo
