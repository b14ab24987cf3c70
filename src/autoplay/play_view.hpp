#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sprite_table.hpp"

namespace quenbalo {

// What the self-playing player sees of the game before a step: the screen's
// things and the few numbers a person reads off it, in the player's terms.
// The game side fills it in for each look (see Lookout); the player only reads
// it, and what it decides goes back through the ordinary taps.
struct PlayView {
    static constexpr int kSeats = 5;
    static constexpr int kDishes = 12;  // items 1..12; item 0 is the drink
    static constexpr int kTraySlots = 3;

    // One entity as seen.
    struct Thing {
        std::string_view kind;  // good for the look it was seen in
        bool visible = true;
        double alpha = 1;
        double xscale = 1;
        std::optional<Box> box;  // where a tap reaches it
        bool backdrop = false;   // floor and walls: under every other target
        std::int64_t id = 0;     // the entity's number; 0 for a thing made by hand
    };

    // The whole screen, for a tap that must miss everything else on it. The
    // game's side sees it only when asked, since most looks tap nothing.
    class Screen {
      public:
        virtual const std::vector<Thing>& everything() const = 0;

      protected:
        ~Screen() = default;
    };

    std::string_view room;  // the room now running
    // Something of the ad service's over the game (its consent form, an ad):
    // the button that goes on. Taps elsewhere go nowhere while it is there.
    std::optional<Box> way_on;

    // The day, as its counters and the tray show it.
    bool paused = false;
    std::array<int, kTraySlots> tray{};               // items held, -1 an empty slot
    std::array<std::array<int, 3>, kSeats> orders{};  // each seat's items, negative for none
    std::array<int, kDishes + 1> stock{};             // portions left (0: the drink, unused)
    std::array<int, kDishes + 1> ordered{};           // portions ordered by phone, per dish
    bool brewing = false;                             // the machine brews, or is about to
    const Thing* trip = nullptr;                      // where her last trip was headed
    bool walking = false;                             // she is on her way there
    std::array<int, kSeats> patience{};  // steps until each customer gets up, -1 for none

    // Everything on the screen, in creation order: from `screen` when the game
    // gave one, else the `things` of a view made by hand. Good until the next step.
    const Screen* screen = nullptr;
    std::vector<Thing> things;
    const std::vector<Thing>& everything() const {
        return screen != nullptr ? screen->everything() : things;
    }

    // The first of each kind the player knows, nullptr when there is none.
    const Thing* play_button = nullptr;
    const Thing* recipe_panel = nullptr;
    const Thing* final_panel = nullptr;
    const Thing* final_dancer = nullptr;  // tapped to leave the final screen
    const Thing* day_won = nullptr;
    const Thing* day_lost = nullptr;
    const Thing* pause_panel = nullptr;
    const Thing* day_banner = nullptr;
    const Thing* lets_go = nullptr;
    const Thing* machine = nullptr;
    const Thing* bin = nullptr;
    const Thing* phone = nullptr;
    const Thing* shop_panel = nullptr;
    const Thing* shop_ok = nullptr;
    const Thing* shop_close = nullptr;
    std::array<const Thing*, kDishes + 1> shop_buttons{};  // index 0 unused
    std::array<const Thing*, kDishes + 1> stations{};      // 0: the drink's pick-up
    std::array<const Thing*, kSeats> customers{};
    std::array<const Thing*, kSeats> bubbles{};  // a customer's order bubble
    std::array<const Thing*, kSeats> notes{};    // the money a customer left
};

}  // namespace quenbalo
