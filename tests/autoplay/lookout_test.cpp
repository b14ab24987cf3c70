#include <gtest/gtest.h>

#include <algorithm>

#include "app/session.hpp"
#include "autoplay/lookout.hpp"
#include "platform/offline_ad_service.hpp"
#include "support/headless_session.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

using Json = nlohmann::ordered_json;

// The same entity, seen alike (or none for both).
bool same(const PlayView::Thing* a, const PlayView::Thing* b) {
    if (a == nullptr || b == nullptr) return a == b;
    const auto corners = [](const std::optional<Box>& x) {
        return x ? Json{x->left, x->top, x->right, x->bottom} : Json();
    };
    return a->id == b->id && a->kind == b->kind && a->visible == b->visible &&
           a->alpha == b->alpha && a->xscale == b->xscale && corners(a->box) == corners(b->box);
}

// The view against the whole dump of the same moment: every thing with its
// tap box, the day's numbers and named state, and each named slot on the
// first of its kind.
void expect_view_matches_dump(const PlayView& v, const Json& dump, std::int64_t step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const Json& list = dump["entities"];
    const std::vector<PlayView::Thing>& things = v.everything();
    ASSERT_EQ(things.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PlayView::Thing& t = things[i];
        EXPECT_EQ(t.id, list[i]["id"].get<std::int64_t>());
        const Json& e = list[i];
        ASSERT_EQ(t.kind, e["kind"].get<std::string>());
        EXPECT_EQ(t.visible, e["visible"].get<bool>());
        EXPECT_EQ(t.alpha, e["alpha"].get<double>());
        EXPECT_EQ(t.xscale, e["xscale"].get<double>());
        const Json box =
            t.box ? Json{t.box->left, t.box->top, t.box->right, t.box->bottom} : Json();
        EXPECT_EQ(box, e["bbox"]);
        if (e["id"] == dump["gamestate"]["ultimo_objeto"]) {
            EXPECT_TRUE(same(v.trip, &t));
            EXPECT_EQ(v.walking, e["alarms"][0].get<int>() > 0);
        }
        if (e["kind"] == "maquina_bebidas" && same(v.machine, &t)) {
            EXPECT_EQ(v.brewing, e["contador"].get<int>() > 0 || e["alarms"][1].get<int>() > 0);
        }
        for (std::size_t seat = 0; seat < v.customers.size(); ++seat)
            if (same(v.customers[seat], &t)) {
                EXPECT_EQ(v.patience[seat], e["alarms"][3]);
            }
    }
    const auto first = [&](const std::string& kind) -> const PlayView::Thing* {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["kind"] == kind) return &things[i];
        return nullptr;
    };
    const std::pair<const char*, const PlayView::Thing*> named[] = {
        {"btn_play", v.play_button},
        {"cartel_new_recipe", v.recipe_panel},
        {"cartel_game_completed", v.final_panel},
        {"final_chica_saltando", v.final_dancer},
        {"level_completed", v.day_won},
        {"level_failed", v.day_lost},
        {"cartel_pausa", v.pause_panel},
        {"cartel_day", v.day_banner},
        {"lets_go", v.lets_go},
        {"maquina_bebidas", v.machine},
        {"basura", v.bin},
        {"telefono", v.phone},
        {"cartel_comprar", v.shop_panel},
        {"ok_cartel_comprar", v.shop_ok},
        {"cerrar_cartel_comprar", v.shop_close}};
    for (const auto& [kind, seen] : named)
        EXPECT_TRUE(same(seen, first(kind))) << kind;
    for (std::size_t n = 0; n < v.stations.size(); ++n) {
        const std::string d = std::to_string(n);
        EXPECT_TRUE(same(v.stations[n], first("comida" + d))) << d;
        if (n > 0) {
            EXPECT_TRUE(same(v.shop_buttons[n], first("comprar_comida" + d))) << d;
        }
        if (n >= v.customers.size()) continue;
        EXPECT_TRUE(same(v.customers[n], first("cliente" + d))) << d;
        EXPECT_TRUE(same(v.bubbles[n], first("bocadillo" + d))) << d;
        EXPECT_TRUE(same(v.notes[n], first("dinero" + d))) << d;
    }

    const Json& gs = dump["gamestate"];
    EXPECT_EQ(v.paused, gs["isPaused"].get<bool>());
    constexpr std::array<int, 13> kCodes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
    for (std::size_t i = 0; i < v.tray.size(); ++i) {
        const int code = gs["servido"][i];
        const auto item = std::find(kCodes.begin(), kCodes.end(), code) - kCodes.begin();
        EXPECT_EQ(v.tray[i], code == -1 ? -1 : item);
    }
    for (std::size_t s = 0; s < v.orders.size(); ++s)
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(v.orders[s][i], gs["pedido" + std::to_string(s)][i]);
    EXPECT_EQ(Json(v.stock), gs["total_comida"]);
    for (std::size_t d = 1; d < v.ordered.size(); ++d)
        EXPECT_EQ(v.ordered[d], gs["compra" + std::to_string(d)]);
}

// A session that plays itself from a fresh save in `dir`.
Options self_play(const TempDir& dir, std::uint64_t seed) {
    Options options;
    options.headless = true;
    options.seed = seed;
    options.save_dir = dir.path();
    options.autoplay = true;
    return options;
}

// Through a day of self-play (the tray loaded, drinks brewed, notes left, the
// phone opened) and the screens after it, the player's view says what the dump
// says.
TEST(LookoutTest, SeesWhatTheDumpShows) {
    static const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    TempDir dir;
    HeadlessSession run(self_play(dir, 3), *assets);
    ASSERT_TRUE(run.session) << run.session.error();
    Session& s = **run.session;
    Lookout lookout;
    OfflineAdService ads;  // shows nothing
    NullCanvas canvas;
    bool shop_seen = false, note_seen = false, tray_seen = false;
    for (std::int64_t step = 0; step < 8200; ++step) {
        s.feed_script();
        s.step(canvas);
        if (step % 23 != 0) continue;
        const PlayView& v = lookout.look(s.world(), ads);
        expect_view_matches_dump(v, s.world().dump(), step);
        if (::testing::Test::HasFailure()) return;
        shop_seen = shop_seen || v.shop_ok != nullptr;
        note_seen = note_seen || (v.notes[0] != nullptr && v.notes[0]->visible);
        tray_seen = tray_seen || v.tray[2] >= 0;
    }
    EXPECT_EQ(s.world().room_name(), "room_game");  // on into day 2
    EXPECT_TRUE(shop_seen && note_seen && tray_seen);
}

// The player's taps in the diner land where nothing but their target stands
// (a customer's bubble may share her point), or in the middle of a target
// covered all over, as the whole screen before the step shows it: the screen a
// tap asks for is complete, and the target is not taken for something in its
// own way (then every tap would be a middle).
TEST(LookoutTest, TapsInTheDinerReachOnlyTheirTarget) {
    static const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    TempDir dir;
    HeadlessSession run(self_play(dir, 5), *assets);
    ASSERT_TRUE(run.session) << run.session.error();
    Session& s = **run.session;
    Lookout lookout;
    OfflineAdService ads;
    NullCanvas canvas;
    int taps = 0, off_centre = 0;
    for (std::int64_t step = 0; step < 6000; ++step) {
        const PlayView& v = lookout.look(s.world(), ads);
        const bool open_floor = v.room == "room_game" && !v.paused && v.shop_panel == nullptr &&
                                v.day_won == nullptr && v.day_lost == nullptr &&
                                v.day_banner == nullptr && v.lets_go == nullptr;
        std::vector<PlayView::Thing> screen;
        if (open_floor) screen = v.everything();
        const auto before = s.world().taps_dispatched();
        s.feed_script();
        s.step(canvas);
        if (!open_floor || s.world().taps_dispatched() == before) continue;
        const Point at = s.world().pointer();
        std::vector<const PlayView::Thing*> under;
        for (const PlayView::Thing& t : screen)
            if (t.box && !t.backdrop && !t.kind.starts_with("bocadillo") && at.x >= t.box->left &&
                at.x <= t.box->right && at.y >= t.box->top && at.y <= t.box->bottom)
                under.push_back(&t);
        ++taps;
        // Where every point of the target is covered, its middle.
        const auto middle = [&](const PlayView::Thing* t) {
            return at.x == t->box->centre_x() && at.y == t->box->centre_y();
        };
        if (under.size() == 1) {
            off_centre += middle(under[0]) ? 0 : 1;
        } else {
            EXPECT_TRUE(std::any_of(under.begin(), under.end(), middle))
                << under.size() << " things at " << at.x << "," << at.y << ", step " << step;
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(taps, 50);
    EXPECT_GT(off_centre, 0);  // some targets stand partly behind others
}

}  // namespace
}  // namespace quenbalo::test
