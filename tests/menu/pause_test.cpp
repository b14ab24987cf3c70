#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/rooms.hpp"
#include "support/day_stand_ins.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

// Things in motion of every sort the day has, each leaving its progress in its fields.
// A walk: a linear move with its arrival alarm.
struct TestWalk final : game::GameEntity {
    bool arrived = false;
    void create() override {
        set_sprite("btn_pausa");
        tween_move(x, y, x + 300, y, 90, tween::Curve::Linear);
        set_alarm(0, 90);
    }
    void alarm(int) override { arrived = true; }
    void dump_fields(nlohmann::json& out) const override { out["arrived"] = arrived; }
};
// A brew: a tick every 2 steps that asks the sound entity for its cue, and a delayed pop.
struct TestBrew final : game::GameEntity {
    int ticks = 0;
    void create() override {
        set_sprite("btn_pausa");
        set_alarm(1, 2);
        tween_scale(1, 1.2, 20, tween::Curve::ElasticOut, 25);
    }
    void alarm(int) override {
        if (++ticks < 60) set_alarm(1, 2);
        if (Entity* sound = world().first("sound")) sound->set_alarm(4, 1);
    }
    void dump_fields(nlohmann::json& out) const override { out["ticks"] = ticks; }
};
// A coin: thrown up, falling under gravity, counted once it lands.
struct TestCoin final : game::GameEntity {
    bool landed = false;
    void create() override {
        set_sprite("btn_pausa");
        vspeed = -9;
        hspeed = 1.5;
        gravity = 0.25;
    }
    void step() override {
        if (landed || y < 470) return;
        landed = true;
        gravity = vspeed = hspeed = 0;
        gs().nuevos_puntos += 25;
    }
    void dump_fields(nlohmann::json& out) const override { out["landed"] = landed; }
};

// The restaurant once the day has opened: no banner left to hold the pause button back.
struct PauseWorld : GameWorld {
    PauseWorld() : GameWorld(game::room_game) {
        add_day_stand_ins(kinds);
        kinds.add_kind<TestWalk>("test_walk");
        kinds.add_kind<TestBrew>("test_brew");
        kinds.add_kind<TestCoin>("test_coin");
        kinds.add_kind<Bare>("test_spacer");
        run_until([this] { return !world->exists("cartel_day") && !world->exists("lets_go"); },
                  200);
        // The day's banners may still be pictures only; they would never leave by themselves.
        for (const char* banner : {"cartel_day", "lets_go"})
            for (Entity* e : world->all(banner))
                world->destroy(e->handle());
        run();
    }
    void tap(std::string_view kind) {
        queue_tap_on(*world, kind);
        run();
    }
    bool paused() const { return world->exists("cartel_pausa"); }
};

TEST(PauseButtonTest, IgnoredWhileAPanelABannerOrSeatTwosNoteIsUp) {
    struct Case {
        const char* blocker;
        double x, y;
    };
    for (const Case c : {Case{"cartel_comprar", 427, 240}, Case{"dinero2", 465, 189},
                         Case{"level_completed", 1054, 240}, Case{"level_failed", 1054, 240},
                         Case{"cartel_day", 427, 112}, Case{"lets_go", 427, 240}}) {
        PauseWorld g;
        g.world->create(c.blocker, c.x, c.y);
        g.run();
        g.tap("btn_pausa");
        EXPECT_FALSE(g.paused()) << c.blocker;
        EXPECT_FALSE(g.state().isPaused) << c.blocker;
        EXPECT_TRUE(g.world->first("btn_pausa")->active()) << c.blocker;
    }
}

TEST(PauseButtonTest, OtherSeatsNotesDoNotBlockIt) {
    PauseWorld g;
    for (const char* note : {"dinero0", "dinero1", "dinero3", "dinero4"})
        g.world->create(note, 300, 200);
    g.run();
    g.tap("btn_pausa");
    EXPECT_TRUE(g.paused());
}

TEST(PauseButtonTest, IgnoredWhenAlreadyPaused) {
    PauseWorld g;
    g.state().isPaused = true;
    g.tap("btn_pausa");
    EXPECT_FALSE(g.paused());
    EXPECT_TRUE(g.world->first("btn_pausa")->active());
}

TEST(PauseTest, FreezesAllButTheSoundAndThePanelUntilThePanelIsTapped) {
    PauseWorld g;
    g.tap("btn_pausa");
    ASSERT_TRUE(g.paused());
    EXPECT_TRUE(g.state().isPaused);
    const Entity* panel = g.world->first("cartel_pausa");
    EXPECT_EQ(panel->x, 427);
    EXPECT_EQ(panel->y, 240);
    Entity* sound = g.world->first("sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->alarm_value(11), 1);  // stop the music on the next step
    const auto only_panel_and_sound_run = [&] {
        const auto dump = g.world->dump();
        for (const auto& e : dump["entities"]) {
            // The ad listeners live across rooms and keep hearing the system while paused;
            // so do the record of play, which only watches, and the not-saving tag.
            const bool runs = e["kind"] == "cartel_pausa" || e["kind"] == "sound" ||
                              e["kind"] == "ads" || e["kind"] == "ads_resume" ||
                              e["kind"] == "registro_juego" || e["kind"] == "aviso_sin_guardar";
            EXPECT_EQ(e["active"], runs) << e["kind"];
        }
    };
    only_panel_and_sound_run();
    g.world->queue_back();  // nothing leaves the room while paused
    g.run(50);
    EXPECT_EQ(g.world->room_name(), "room_game");
    only_panel_and_sound_run();

    g.tap("cartel_pausa");
    EXPECT_FALSE(g.paused());
    EXPECT_FALSE(g.state().isPaused);
    EXPECT_EQ(sound->alarm_value(3), 1);  // the day's tune again, on the next step
    const auto dump = g.world->dump();
    for (const auto& e : dump["entities"])
        EXPECT_TRUE(e["active"]) << e["kind"];
}

TEST(PauseTest, ResumesEveryCountdownTweenWalkAndCoinWithWhatItHadLeft) {
    PauseWorld plain, paused;
    for (PauseWorld* g : {&plain, &paused}) {
        g->world->create("test_walk", 300, 300);
        g->world->create("test_brew", 600, 200);
        g->world->create("test_coin", 500, 400);
        g->run(15);
    }
    // Both worlds take one tap in this step, in the top strip where the pause button sits
    // and the backdrop takes none; and both use up one id, as the pause panel does, so
    // that later entities are numbered alike.
    plain.world->queue_tap(235, 40);
    plain.world->destroy(plain.world->create("test_spacer", 0, 0));
    plain.run();
    paused.tap("btn_pausa");
    ASSERT_TRUE(paused.paused());
    // Only the sound entity may move on while paused: its cues still fire.
    const auto frozen_part = [&] {
        auto d = paused.world->dump()["entities"];
        d.erase(std::remove_if(d.begin(), d.end(), [](auto& e) { return e["kind"] == "sound"; }),
                d.end());
        return d;
    };
    const auto frozen = frozen_part();
    paused.run(77);
    EXPECT_EQ(nlohmann::ordered_json::diff(frozen, frozen_part()), nlohmann::ordered_json::array());
    paused.tap("cartel_pausa");

    // The pause step's first half and the resume step's second half make one step.
    for (int k = 1; k <= 200; ++k) {
        plain.run();
        paused.run();
        if (k > 3 && k % 10 != 0) continue;
        const auto a = plain.world->dump(), b = paused.world->dump();
        if (a != b) {
            ADD_FAILURE() << k << " steps after the resume: "
                          << nlohmann::ordered_json::diff(a, b).dump();
            break;
        }
    }
    const Entity* walk = paused.world->first("test_walk");
    nlohmann::json fields;
    walk->dump_fields(fields);
    EXPECT_TRUE(fields["arrived"]);
    EXPECT_EQ(paused.state().nuevos_puntos, plain.state().nuevos_puntos);
}

}  // namespace
}  // namespace quenbalo::test
