#include "autoplay/lookout.hpp"

#include <algorithm>
#include <string>

#include "counter/counter.hpp"
#include "customers/customers.hpp"  // patience_left
#include "shell/game_state.hpp"
#include "shell/items.hpp"
#include "shell/menu_table.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo {
namespace {

PlayView::Thing thing_of(const Entity& e) {
    PlayView::Thing t;
    t.kind = e.kind();
    t.visible = e.visible;
    t.alpha = e.alpha;
    t.xscale = e.xscale;
    t.box = e.bbox();
    t.id = e.id();
    return t;
}

}  // namespace

void Lookout::learn_kinds(const World& world) {
    PlayView& v = view_;
    const auto see = [&](const std::string& kind, const PlayView::Thing** slot) {
        sights_.push_back({world.kind_id(kind), slot});
    };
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
        see(name, slot);
    for (std::size_t d = 1; d <= PlayView::kDishes; ++d)
        see("comprar_comida" + std::to_string(d), &v.shop_buttons[d]);
    for (int item = 0; item < game::kMenuItems; ++item)
        see(std::string(game::menu_item(item).station),
            &v.stations[static_cast<std::size_t>(item)]);
    for (std::size_t s = 0; s < PlayView::kSeats; ++s) {
        const std::string n = std::to_string(s);
        see("cliente" + n, &v.customers[s]);
        see("bocadillo" + n, &v.bubbles[s]);
        see("dinero" + n, &v.notes[s]);
    }
    firsts_.resize(sights_.size());
    customers_ = game::customer_kinds(world);
    machine_ = game::drink_machine_kind(world);
}

const PlayView& Lookout::look(const World& world, const AdService& ads) {
    if (sights_.empty()) learn_kinds(world);
    world_ = &world;
    screen_seen_ = false;
    view_ = PlayView{};
    view_.screen = this;
    view_.room = world.room_name();
    view_.way_on = ads.way_on();

    for (std::size_t i = 0; i < sights_.size(); ++i)
        if (const Entity* e = world.first(sights_[i].kind)) {
            firsts_[i] = thing_of(*e);
            *sights_[i].slot = &firsts_[i];
        }

    if (!world.has_state()) return view_;
    const auto& g = world.state<game::GameState>();
    if (const Entity* e = world.get(g.ultimo_objeto)) {
        trip_ = thing_of(*e);
        view_.trip = &trip_;
    }
    view_.paused = g.isPaused;
    view_.brewing = game::drink_brewing(world, machine_) || game::brew_ticks(world, machine_) > 0;
    view_.walking = game::waitress_walking(world);
    for (std::size_t s = 0; s < view_.patience.size(); ++s)
        view_.patience[s] = game::patience_left(world, customers_[s]);
    for (std::size_t i = 0; i < view_.tray.size(); ++i)
        view_.tray[i] = game::item_of(g.servido[i]);
    for (std::size_t s = 0; s < view_.orders.size(); ++s)
        std::copy_n(g.pedido[s].begin(), 3, view_.orders[s].begin());
    view_.stock = g.total_comida;
    view_.ordered = g.compra;
    return view_;
}

const std::vector<PlayView::Thing>& Lookout::everything() const {
    if (screen_seen_ || world_ == nullptr) return screen_;
    screen_.clear();
    world_->each([&](const Entity& e) {
        PlayView::Thing& t = screen_.emplace_back(thing_of(e));
        t.backdrop = e.kind().starts_with("fondo");
    });
    screen_seen_ = true;
    return screen_;
}

}  // namespace quenbalo
