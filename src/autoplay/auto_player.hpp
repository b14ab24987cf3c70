#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "autoplay/play_view.hpp"
#include "autoplay/slips.hpp"

namespace quenbalo {

// A player that plays itself. It sees only what a person sees of the screen
// (a PlayView) and answers with the input a person would give next: one tap (or
// the Back key) at a time, at a point on the screen. It never touches the game,
// so what it plays is the game as a person meets it; only its slips draw at
// random, from a source of their own, so the same seed gives the same run.
class AutoPlayer {
  public:
    // How it plays, in steps unless said otherwise. The defaults are the
    // steady player every recorded run was played with.
    struct Knobs {
        int reaction = 4;  // between one deliberate tap and the next
        int glance = 2;    // between two looks while nothing needs doing
        // A tap that starts a covered room change is not repeated: a second one
        // would start the cover's countdown again.
        int room_change = 120;
        int savour = 240;              // looking at the final screen before tapping on
        int retry = 15;                // panels and buttons that need a moment before they listen
        double patience_margin = 240;  // less patience left: not worth walking to
        int refill_at = 1;  // dishes at or below this stock are refilled while the phone is open
        bool brew_ahead = true;  // a drink brews before an order asks for one
        // Nothing to tap for this long (a minute; a whole run's longest wait is
        // about 400) means the game is in a state the player does not know: it
        // gives up rather than wait for ever.
        int give_up = 3600;
        int lapse = 900;  // a wandering mind's time away from the diner
    };

    struct Input {
        enum class Type { Tap, Back };
        Type type = Type::Tap;
        double x = 0, y = 0;
    };

    AutoPlayer() = default;
    explicit AutoPlayer(const Knobs& knobs, Slips slips = {}) : knobs_(knobs), slips_(slips) {}

    // Whether the player looks at the screen before the coming step: a person
    // glances every few steps.
    bool looks();
    // What it does on seeing `view` (the screen the last step left).
    std::optional<Input> next(const PlayView& view);

    // Taps and Back presses given so far.
    std::uint64_t inputs() const { return inputs_; }
    // It has found nothing to tap for `Knobs::give_up` steps, not counting the
    // ones it lets pass after an input (its reaction, a room's change).
    bool stuck() const { return idle_ >= knobs_.give_up; }
    int idle_steps() const { return idle_; }  // since its last input

  private:
    using Thing = PlayView::Thing;

    std::optional<Input> decide(const PlayView& view);
    std::optional<Input> play_day(const PlayView& view);
    std::optional<Input> shop(const PlayView& view);
    std::optional<int> choose_customer(const PlayView& view);
    std::optional<Input> tap(const PlayView& view, const Thing* e, std::string_view mate = {});

    Knobs knobs_;
    Slips slips_;              // taps that land on the wrong station or customer
    int wait_ = 0;             // steps to let pass before the next input
    int customer_ = -1;        // the seat being served
    bool restocking_ = false;  // the phone was tapped for a dish that ran out
    bool saw_final_ = false;
    std::uint64_t inputs_ = 0;
    int idle_ = 0;
    bool resting_ = false;  // letting its wait after an input pass
};

}  // namespace quenbalo
