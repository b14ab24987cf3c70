#include "autoplay/lookout.hpp"

#include <algorithm>

#include "counter/counter.hpp"
#include "customers/customers.hpp"  // patience_left
#include "platform/number_text.hpp"
#include "shell/game_state.hpp"
#include "shell/items.hpp"
#include "shell/menu_table.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo {
namespace {

// `name` is `stem` followed by a number from `low` to `high`.
std::optional<int> numbered(std::string_view name, std::string_view stem, int low, int high) {
    if (!name.starts_with(stem)) return std::nullopt;
    const auto n = parse_number<int>(name.substr(stem.size()));
    if (!n || *n < low || *n > high) return std::nullopt;
    return n;
}

}  // namespace

const Lookout::Sight& Lookout::sight_of(const std::string& kind) {
    if (const auto it = sights_.find(&kind); it != sights_.end()) return it->second;
    PlayView& v = view_;
    Sight s;
    s.backdrop = kind.starts_with("fondo");
    static constexpr int kSeatMax = PlayView::kSeats - 1;
    const std::pair<const char*, const PlayView::Thing**> single[] = {
        {"btn_play", &v.play_button},
        {"cartel_new_recipe", &v.recipe_panel},
        {"cartel_game_completed", &v.final_panel},
        {"final_chica_saltando", &v.final_dancer},
        {"level_completed", &v.day_won},
        {"level_failed", &v.day_lost},
        {"cartel_pausa", &v.pause_panel},
        {"cartel_day", &v.day_banner},
        {"lets_go", &v.lets_go},
        {"maquina_bebidas", &v.machine},
        {"basura", &v.bin},
        {"telefono", &v.phone},
        {"cartel_comprar", &v.shop_panel},
        {"ok_cartel_comprar", &v.shop_ok},
        {"cerrar_cartel_comprar", &v.shop_close},
    };
    for (const auto& [name, slot] : single)
        if (kind == name) s.slot = slot;
    if (const auto n = numbered(kind, "comprar_comida", 1, PlayView::kDishes))
        s.slot = &v.shop_buttons[static_cast<std::size_t>(*n)];
    for (int item = 0; item < game::kMenuItems; ++item)
        if (kind == game::menu_item(item).station)
            s.slot = &v.stations[static_cast<std::size_t>(item)];
    if (const auto n = numbered(kind, "cliente", 0, kSeatMax))
        s.slot = &v.customers[static_cast<std::size_t>(*n)];
    if (const auto n = numbered(kind, "bocadillo", 0, kSeatMax))
        s.slot = &v.bubbles[static_cast<std::size_t>(*n)];
    if (const auto n = numbered(kind, "dinero", 0, kSeatMax))
        s.slot = &v.notes[static_cast<std::size_t>(*n)];
    return sights_.emplace(&kind, s).first->second;
}

const PlayView& Lookout::look(const World& world, const AdService& ads) {
    std::vector<PlayView::Thing> things = std::move(view_.things);
    things.clear();
    view_ = PlayView{};
    firsts_.clear();
    view_.room = world.room_name();
    view_.way_on = ads.way_on();

    const game::GameState* g = world.has_state() ? &world.state<game::GameState>() : nullptr;
    const std::int64_t trip_id = g != nullptr ? world.id_of(g->ultimo_objeto) : 0;
    std::optional<std::size_t> trip;
    std::size_t at = 0;
    world.each([&](const Entity& e) {
        const std::string* kind = &e.kind();
        if (at == last_.size()) last_.emplace_back(nullptr, nullptr);
        auto& [last_kind, last_sight] = last_[at++];
        if (last_kind != kind) {
            last_kind = kind;
            last_sight = &sight_of(*kind);  // the map's entries stay where they are
        }
        const Sight& s = *last_sight;
        PlayView::Thing& t = things.emplace_back();
        t.kind = e.kind();
        t.visible = e.visible;
        t.alpha = e.alpha;
        t.xscale = e.xscale;
        t.box = e.bbox();
        t.backdrop = s.backdrop;
        if (s.slot != nullptr && *s.slot == nullptr) {
            *s.slot = &t;  // a mark until the list is complete; set properly below
            firsts_.emplace_back(s.slot, things.size() - 1);
        }
        if (e.id() == trip_id) trip = things.size() - 1;
    });
    view_.things = std::move(things);
    for (const auto& [slot, index] : firsts_)
        *slot = &view_.things[index];
    if (trip) view_.trip = &view_.things[*trip];

    if (g != nullptr) {
        view_.paused = g->isPaused;
        view_.brewing = game::drink_brewing(world) || game::brew_ticks(world) > 0;
        view_.walking = game::waitress_walking(world);
        if (!customers_) customers_ = game::customer_kinds(world);
        for (std::size_t s = 0; s < view_.patience.size(); ++s)
            view_.patience[s] = game::patience_left(world, (*customers_)[s]);
        for (std::size_t i = 0; i < view_.tray.size(); ++i)
            view_.tray[i] = game::item_of(g->servido[i]);
        for (std::size_t s = 0; s < view_.orders.size(); ++s)
            std::copy_n(g->pedido[s].begin(), 3, view_.orders[s].begin());
        view_.stock = g->total_comida;
        view_.ordered = g->compra;
    }
    return view_;
}

}  // namespace quenbalo
