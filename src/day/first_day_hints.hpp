#pragma once

#include <optional>
#include <string>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// The hints' words, in the order of the frames of their picture.
enum class HintWord { Order, Dish, Brew, Grab, Serve, Collect, Restock, Brewing, Bin };

struct Hint {
    HintWord word;
    std::string target;  // the kind of the entity pointed at
    bool operator==(const Hint&) const = default;
};

// What a new player should do next, read off the game as it stands: the money
// first, then what the order of the customer who has waited longest, of those
// the tray fits, still lacks (its dishes, restocked through the phone when a
// station is empty, then its drink), then serving it; a tray that fits nobody's
// order goes in the bin. Nothing while the goal's badge shows.
// `order_read`: the player has had a look at the order already.
std::optional<Hint> next_hint(const World& world, const GameState& g, bool order_read);

// `hints_first_day`: on day 1, until a day has been completed once, a pointing hand
// and a few words over the game. Takes no taps and changes nothing of the game's.
class FirstDayHints final : public GameEntity {
  public:
    static constexpr int kOrderLook = 150;  // steps the first order is pointed at
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    // Whether the hints belong to this day of this save.
    static bool wanted(World& world, const GameState& g);

  private:
    std::optional<Hint> shown_;
    double fade_ = 0;
    double at_x_ = 0, at_y_ = 0;
    bool from_below_ = false;
    int order_look_ = 0;  // steps the first order has been pointed at
    std::int64_t taps_ = 0;
    int bob_ = 0;
};

}  // namespace quenbalo::game
