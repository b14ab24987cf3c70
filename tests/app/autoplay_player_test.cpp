/*
 * Checks the autoplay player's choice of the next tap without running the game. `Day` builds by
 * hand the JSON state the player reads, and a case changes a few fields of it. The player is asked
 * once for its next input, and `on` compares that tap with the box of the expected entity.
 * Entities are found by kind, so the boxes can move without changing the cases.
 */
#include <gtest/gtest.h>

#include "app/autoplay.hpp"

namespace quenbalo::test {
namespace {

using Json = nlohmann::ordered_json;

// Gives an entity at full size and opacity with all twelve alarms at -1, that is, not running. The
// box is left, top, right, bottom.
Json entity(const std::string& kind, int id, std::vector<double> box, bool visible = true) {
    Json alarms = Json::array();
    for (int i = 0; i < 12; ++i)
        alarms.push_back(-1);
    return {{"kind", kind}, {"id", id},         {"visible", visible}, {"alpha", 1},
            {"xscale", 1},  {"alarms", alarms}, {"bbox", box}};
}

// A day under way: seat 2 waits for dish 3, dish 1 and the drink; a drink is
// waiting at the pick-up; the waitress stands idle.
struct Day {
    Json state;
    Day() {
        Json gs{{"isPaused", false},
                {"ultimo_objeto", 0},
                {"servido", {-1, -1, -1}},
                {"total_comida", {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}}};
        // Gives all five seats the same filler order; seat 2's is then overwritten, so it is the
        // only one with something to serve.
        for (int s = 0; s < 5; ++s)
            gs["pedido" + std::to_string(s)] = {-2, -2, -2};
        gs["pedido2"] = {3, 1, 0};
        Json list = Json::array();
        list.push_back(entity("fondo_juego", 1, {0, 0, 854, 480}));
        list.push_back(entity("comida0", 2, {28, 201, 78, 263}));
        list.push_back(entity("comida1", 3, {178, 368, 234, 416}));
        list.push_back(entity("comida3", 4, {346, 368, 402, 416}));
        Json machine = entity("maquina_bebidas", 5, {0, 150, 105, 355});
        machine["contador"] = 0;
        list.push_back(machine);
        list.push_back(entity("basura", 6, {794, 324, 849, 404}));
        list.push_back(entity("telefono", 7, {15, 6, 65, 68}));
        Json customer = entity("cliente2", 8, {424, 96, 506, 177});
        customer["alarms"][3] = 2000;  // patience left
        list.push_back(customer);
        list.push_back(entity("bocadillo2", 9, {414, 35, 515, 89}));
        state = {{"gamestate", gs}, {"entities", list}};
    }
    Json& gs() { return state["gamestate"]; }
    // Returns a reference into `state`, so a case's edits reach the player. A kind that is not
    // there throws, so a misspelt name fails the test instead of passing unnoticed.
    Json& find(const std::string& kind) {
        for (Json& e : state["entities"])
            if (e["kind"] == kind) return e;
        throw std::runtime_error(kind);
    }
};

// False when there is no input or it is not a tap. Edges count as inside: for `comida3`, x from
// 346 to 402 and y from 368 to 416.
bool on(const std::optional<AutoPlayer::Input>& in, const Json& e) {
    const Json& b = e["bbox"];
    return in && in->type == AutoPlayer::Input::Type::Tap && in->x >= b[0] && in->x <= b[2] &&
           in->y >= b[1] && in->y <= b[3];
}

// What it taps next, as a person would: the order's dishes, the drink, the
// customer once the tray holds the order, the bin after a wrong load, the phone
// when a dish the order needs has run out; nothing while she walks.
TEST(AutoPlayerTest, TapsWhatTheOrderNeedsNext) {
    struct Case {
        const char* what;
        std::function<void(Day&)> set;
        const char* tapped;  // nullptr: no tap
    };
    // The tray does not use the order's numbers, nor does its order matter: `servido` {2, 7, 3}
    // completes `pedido2` {3, 1, 0}. The last case leaves the tray empty, so it also shows that an
    // empty pick-up comes before the dishes: the machine is tapped, not `comida3`.
    const Case cases[] = {
        {"a dish of the order first", [](Day&) {}, "comida3"},
        {"the next dish",
         [](Day& d) {
             d.gs()["servido"] = {7, -1, -1};
         },
         "comida1"},
        {"then the drink",
         [](Day& d) {
             d.gs()["servido"] = {7, 3, -1};
         },
         "comida0"},
        {"the customer once it is all there",
         [](Day& d) {
             d.gs()["servido"] = {2, 7, 3};
         },
         "cliente2"},
        {"the bin after a wrong load",
         [](Day& d) {
             d.gs()["servido"] = {5, -1, -1};
         },
         "basura"},
        {"the phone when a needed dish ran out",
         [](Day& d) {
             d.gs()["servido"] = {3, 2, -1};
             d.gs()["total_comida"][3] = 0;
             d.find("comida3")["visible"] = false;
         },
         "telefono"},
        {"nothing while she walks",
         [](Day& d) {
             d.gs()["ultimo_objeto"] = 4;
             d.find("comida3")["alarms"][0] = 12;
         },
         nullptr},
        {"a new drink when none is waiting", [](Day& d) { d.find("comida0")["visible"] = false; },
         "maquina_bebidas"},
    };
    // A new day and a new player each time, so neither edits nor anything the player remembers
    // carries over.
    for (const Case& c : cases) {
        Day day;
        c.set(day);
        AutoPlayer player;
        const auto in = player.next(day.state, "room_game");
        if (c.tapped == nullptr) {
            EXPECT_FALSE(in) << c.what;
        } else {
            EXPECT_TRUE(on(in, day.find(c.tapped))) << c.what;
        }
    }
}

}  // namespace
}  // namespace quenbalo::test
