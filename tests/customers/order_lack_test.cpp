#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "customers/customers.hpp"
#include "seat_fixture.hpp"
#include "shell/game_events.hpp"

namespace quenbalo::test {
namespace {

using game::Items;

Items items(std::initializer_list<int> list) {
    Items out;
    for (const int i : list)
        out.add(i);
    return out;
}

// What an order lacks of a tray: each tray item meets one like item of the
// order, whatever the slot; what is left over on either side is missing or extra.
TEST(OrderLackTest, EachTrayItemMeetsOneLikeItemOfTheOrder) {
    struct Case {
        const char* name;
        Items order;
        std::array<int, 3> tray;
        Items missing, extra;
        bool complete;
    };
    const Case cases[] = {
        {"empty tray", items({3, 1, 0}), {-1, -1, -1}, items({3, 1, 0}), {}, false},
        {"part loaded", items({3, 1, 0}), {0, -1, -1}, items({3, 1}), {}, false},
        {"all there in another order", items({3, 1, 0}), {0, 3, 1}, {}, {}, true},
        {"a dish twice, once on the tray", items({2, 2, 5}), {2, 5, -1}, items({2}), {}, false},
        {"one too many of a dish", items({2, 5, 7}), {2, 2, 5}, items({7}), items({2}), false},
        {"nothing of it", items({2, 5, 7}), {1, 3, 4}, items({2, 5, 7}), items({1, 3, 4}), false},
        {"no order at all", {}, {1, 2, 3}, {}, items({1, 2, 3}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::OrderLack lack = game::lack_of(c.order, c.tray);
        EXPECT_EQ(lack.missing, c.missing);
        EXPECT_EQ(lack.extra, c.extra);
        EXPECT_EQ(lack.complete(), c.complete);
    }
}

// A serve is announced with what the rules found: the dishes and the note's
// worth, or what was missing and extra; a customer nobody served leaves unserved.
TEST(OrderLackTest, ServesAndLeavingsAreAnnouncedWithWhatTheRulesFound) {
    std::vector<game::GameEvent> heard;
    const auto listen = [&](SeatWorld& w, game::EventReader& reader) {
        reader.read(*w.world, [&](const game::GameEvent& e) { heard.push_back(e); });
    };
    {
        SeatWorld w;
        game::EventReader reader;
        reader.start(*w.world);
        w.seat_with_order(1);
        w.state().pe[1] = {2, 7, 3};  // the drink, dishes 3 and 1
        w.state().servido = {3, 2, 7};
        w.tap("cliente1");
        w.run_to_arrival("cliente1");
        listen(w, reader);
        ASSERT_EQ(heard.size(), 1u);
        const auto* right = std::get_if<game::ServedRight>(&heard[0]);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->seat, 1);
        EXPECT_EQ(right->dishes, items({0, 3, 1}));
        EXPECT_EQ(right->money, 210);
    }
    heard.clear();
    {
        SeatWorld w;
        game::EventReader reader;
        reader.start(*w.world);
        w.seat_with_order(4);
        w.state().pe[4] = {3, 5, 7};
        w.state().servido = {3, 41, -1};
        w.tap("cliente4");
        w.run_to_arrival("cliente4");
        w.run_until([&] { return w.state().mesa[4] == 0; }, 100);
        listen(w, reader);
        ASSERT_EQ(heard.size(), 1u) << "sent off, she did not run out of patience";
        const auto* wrong = std::get_if<game::ServedWrong>(&heard[0]);
        ASSERT_NE(wrong, nullptr);
        EXPECT_EQ(wrong->seat, 4);
        EXPECT_EQ(wrong->missing, items({2, 3}));
        EXPECT_EQ(wrong->extra, items({12}));
    }
    heard.clear();
    {
        SeatWorld w;
        game::EventReader reader;
        reader.start(*w.world);
        w.seat_with_order(0);
        const int patience = game::patience_left(*w.world, 0);
        EXPECT_GT(patience, 2000);
        w.run_until([&] { return w.state().mesa[0] == 0; }, 4000);
        listen(w, reader);
        ASSERT_EQ(heard.size(), 1u);
        const auto* left = std::get_if<game::LeftUnserved>(&heard[0]);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->seat, 0);
        EXPECT_EQ(left->patience_left, 0);
        EXPECT_GE(left->patience, patience);
    }
}

}  // namespace
}  // namespace quenbalo::test
