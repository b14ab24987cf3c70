// The faces and words beside the customers, beyond the rules.
#include <gtest/gtest.h>

#include "customers/customer_moods.hpp"
#include "seat_fixture.hpp"

namespace quenbalo::test {
namespace {

using game::LossWord;
using game::Mood;

struct MoodWorld : SeatWorld {
    MoodWorld() { moods = world->create_extra("customer_moods", 0, 0); }
    nlohmann::json fields() const {
        nlohmann::json f;
        world->get(moods)->dump_fields(f);
        return f;
    }
    int word(int seat) const { return fields()["words"][static_cast<std::size_t>(seat)]; }
    int mood(int seat) const { return fields()["moods"][static_cast<std::size_t>(seat)]; }
    Handle moods;
};

// A wrong serve's word says what was wrong, from what the order lacked and what
// the tray held beyond it (codes: 2 the soda, 3, 5, 7, 11 dishes).
TEST(CustomerMoods, AWrongServeSaysWhatWasWrong) {
    struct Case {
        std::array<int, 3> order, tray;
        LossWord word;
    };
    const Case cases[] = {
        {{2, 3, 7}, {3, 7, -1}, LossWord::NoSoda},
        {{3, 5, 7}, {2, 3, 5}, LossWord::NotMySoda},
        {{3, 5, 7}, {3, 5, -1}, LossWord::DishMissing},
        {{3, 5, 7}, {3, 5, 11}, LossWord::WrongDish},
    };
    for (const Case& c : cases) {
        MoodWorld w;
        w.seat_with_order(1);
        w.state().pe[1] = c.order;
        w.state().servido = c.tray;
        EXPECT_EQ(w.word(1), -1);
        w.tap("bocadillo1");
        w.run_to_arrival("cliente1");
        w.run();
        EXPECT_EQ(w.word(1), static_cast<int>(c.word)) << c.tray[0] << c.tray[1] << c.tray[2];
        EXPECT_EQ(w.mood(1), static_cast<int>(Mood::Cross));
        w.run(game::CustomerMoods::kWordSteps);
        EXPECT_EQ(w.word(1), -1) << "the word goes";
    }
}

// While she waits her face turns worried, then cross; one who runs out of
// patience says so; one served right shows no face at all.
TEST(CustomerMoods, TheFaceFollowsPatienceAndOneWhoRanOutSaysSo) {
    {
        MoodWorld w;
        w.seat_with_order(2);
        std::vector<int> seen{w.mood(2)};
        w.run_until(
            [&] {
                if (w.mood(2) != seen.back()) seen.push_back(w.mood(2));
                return w.word(2) != -1;
            },
            4000);
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(w.word(2), static_cast<int>(LossWord::TooSlow));
    }
    {
        MoodWorld w;
        w.seat_with_order(0);
        w.load_tray_with_order(0);
        w.tap("bocadillo0");
        w.run_to_arrival("cliente0");
        w.run();
        EXPECT_EQ(w.mood(0), -1);
        EXPECT_EQ(w.word(0), -1);
    }
}

}  // namespace
}  // namespace quenbalo::test
