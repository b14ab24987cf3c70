/*
 * Checks what happens after a note on a table is tapped: six coins leave it, fly to mid-screen and
 * add the note's worth to nuevos_puntos. Notes are created directly, without a customer, so coca
 * alone decides the worth. CoinWatch steps the world and records each coin's birth, move to the
 * front and landing, which the tests compare with the step of the tap. The other tests cover
 * overlapping payments, a failed day and notes that must not react.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "customers/seat_table.hpp"
#include "customers/signals.hpp"
#include "seat_fixture.hpp"

namespace quenbalo::test {
namespace {

// Follows every coin of the world, step by step, until none is left.
struct CoinWatch {
    // Steps stay -1 until the event is seen, so each is recorded once, at its first occurrence.
    struct Flight {
        std::int64_t born = -1, front = -1, landed = -1;
        double last_x = 0;
    };
    std::map<std::int64_t, Flight> flights;  // by entity id

    // Starts with the coins of the step just run.
    void follow(SeatWorld& w, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            // Looking before running catches the coin born in the tap's own step. An empty world
            // ends the watch only after some coin was seen; until then it keeps waiting, up to the
            // limit.
            if (!look(w) && !flights.empty()) return;
            w.run();
        }
    }

  private:
    bool look(SeatWorld& w) {
        const std::int64_t step = w.world->now() - 1;
        std::map<std::int64_t, bool> alive;
        for (int n = 0; n < game::kTables; ++n)
            for (Entity* e : w.world->all("monedas" + std::to_string(n))) {
                Flight& f = flights[e->id()];
                if (f.born < 0) f.born = step;
                if (f.front < 0 && e->depth == -7) f.front = step;
                f.last_x = e->x;
                alive[e->id()] = true;
            }
        // A coin counts as landed in the first step in which its entity is gone.
        for (auto& [id, f] : flights)
            if (f.landed < 0 && !alive.contains(id)) f.landed = step;
        return !alive.empty();
    }
};

TEST(Payment, EachSeatsCoinsArcToTheFrontAndLandMidScreen) {
    for (int n = 0; n < game::kTables; ++n) {
        SeatWorld w;
        const game::Seat& s = game::seat(n);
        w.world->create(std::string(s.note), s.note_x, s.note_y);
        w.tap(std::string(s.note));
        const std::int64_t tapped = w.world->now() - 1;
        CoinWatch watch;
        watch.follow(w);
        ASSERT_EQ(watch.flights.size(), 6u) << n;
        int k = 0;
        for (const auto& [id, f] : watch.flights) {
            // Coins leave four steps apart, so the sixth (k = 5) is born 20 steps after the tap.
            // The map runs in order of entity id, which has to follow the order of birth.
            EXPECT_EQ(f.born, tapped + 4 * k) << "seat " << n << " coin " << k;
            EXPECT_GE(f.front - f.born, 11) << n;
            EXPECT_LE(f.front - f.born, 16) << n;
            EXPECT_GE(f.landed - f.born, 60) << n;
            EXPECT_LE(f.landed - f.born, 65) << n;
            EXPECT_GT(f.last_x, 515) << n;
            EXPECT_LT(f.last_x, 560) << n;
            ++k;
        }
        EXPECT_EQ(w.state().nuevos_puntos, 150) << n;
        EXPECT_EQ(w.state().totalmonedas[static_cast<std::size_t>(n)], 0);
    }
}

TEST(Payment, TwoChainsRunSideBySideAndShowOneLandingTextAtATime) {
    SeatWorld w;
    w.state().coca[1] = 1;
    w.world->create("dinero0", 163, 206);
    w.world->create("dinero1", 307, 188);
    w.tap("dinero0");
    w.run();
    // Each tap runs one step, so with the extra run the second chain starts two steps after the
    // first and their landings interleave. A recorded text lives 30 steps, so without replacement
    // several would be counted at once.
    w.tap("dinero1");
    int most_texts = 0;
    for (int i = 0; i < 150; ++i) {
        w.run();
        most_texts =
            std::max(most_texts, static_cast<int>(w.world->all("puntos_subiendo2").size()));
    }
    EXPECT_EQ(w.state().nuevos_puntos, 150 + 210);
    EXPECT_EQ(most_texts, 1);
    for (const SeatLog::Points& p : w.log.points) {
        if (p.kind == "puntos_subiendo2") {
            EXPECT_TRUE(p.value == 150 || p.value == 210) << "a note's whole worth";
        }
    }
}

TEST(Payment, CoinsLandingUnderTheDayFailedPanelPayNothing) {
    SeatWorld w;
    w.world->create("dinero2", 465, 189);
    w.tap("dinero2");
    // Created while coins are still in the air: all six finish their flight, but landing brings no
    // points, cue or text.
    w.world->create("level_failed", 0, 0);
    CoinWatch watch;
    watch.follow(w);
    EXPECT_EQ(watch.flights.size(), 6u);
    EXPECT_EQ(w.state().nuevos_puntos, 0);
    EXPECT_EQ(w.log.cue_count(game::cue_coin_landing), 0);
    EXPECT_FALSE(w.world->exists("puntos_subiendo2"));
}

TEST(Payment, NoteIgnoresTapsWhenHiddenOrLocked) {
    for (const char* lock : {"", "hidden", "level_completed", "cartel_day", "level_failed"}) {
        SeatWorld w;
        Entity* note = w.get("dinero3") != nullptr
                           ? w.get("dinero3")
                           : w.world->get(w.world->create("dinero3", 608, 197));
        if (std::string(lock) == "hidden") {
            note->visible = false;
        } else if (*lock != 0) {
            w.world->create(lock, 427, 112);
        }
        // The lock must be in place before the tap, which is aimed at the note's centre even when
        // it is hidden.
        w.tap("dinero3");
        const bool paid = *lock == 0;
        EXPECT_EQ(w.world->exists("dinero3"), !paid) << lock;
        EXPECT_EQ(w.world->exists("monedas3"), paid) << lock;
        EXPECT_TRUE(w.state().ultimo_objeto.is_none()) << "the note never involves her";
    }
}

}  // namespace
}  // namespace quenbalo::test
