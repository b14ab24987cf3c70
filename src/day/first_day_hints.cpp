#include "day/first_day_hints.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "counter/counter.hpp"
#include "customers/customers.hpp"
#include "shell/extra_keys.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {
namespace {

constexpr int kDrink = 0;            // the drink's item
constexpr int kHintDepth = -60;      // over the day's pictures, under its panels
constexpr double kHighTarget = 120;  // above this the hand points up from below
constexpr double kFadeStep = 0.12;
constexpr double kGaugeDx = 5, kGaugeDy = 2;     // the gauge, from the machine's point
constexpr double kWordsHalf = 140, kEdge = 4;    // the words' half width; kept off the edge
constexpr double kBesideX = 200, kBesideY = 50;  // words beside the hand, from its tip
// Beside the hand under the phone the words would cover the first tables'
// customers: they go lower, under their seats.
constexpr double kUnderTheSeats = 232;
// Below the trophy ribbon's band at the top of the screen.
constexpr double kWordsTop = 84;

// The seats whose orders are on show, the one who has waited longest (the least
// patience left) first.
std::vector<int> waiting_seats(const World& world) {
    std::vector<int> seats;
    for (int s = 0; s < kTables; ++s)
        if (order_waiting(world, s)) seats.push_back(s);
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) {
        return patience_left(world, a) < patience_left(world, b);
    });
    return seats;
}

}  // namespace

std::optional<Hint> next_hint(const World& world, const GameState& g, bool order_read) {
    // The goal's badge has the middle of the screen to itself.
    if (input_locked(world) || g.isPaused || world.exists("goal_reached")) return std::nullopt;
    for (int s = 0; s < kTables; ++s)
        if (money_waiting(world, s)) return Hint{HintWord::Collect, "dinero" + std::to_string(s)};
    const std::vector<int> seats = waiting_seats(world);
    if (seats.empty()) return std::nullopt;
    if (!order_read) return Hint{HintWord::Order, "bocadillo" + std::to_string(seats.front())};

    // The first order the tray can still become: a tray loaded for a later
    // customer is followed on to her, not left without a hint.
    std::optional<OrderLack> lacking;
    int seat = -1;
    for (const int s : seats) {
        if (const OrderLack lack = order_lack(g, s); lack.extra.empty()) {
            lacking = lack;
            seat = s;
            break;
        }
    }
    if (!lacking) return Hint{HintWord::Bin, "basura"};  // nobody ordered what it holds
    if (lacking->missing.empty()) return Hint{HintWord::Serve, "cliente" + std::to_string(seat)};
    if (lacking->free_slots == 0) return std::nullopt;
    for (const int item : lacking->missing) {
        if (item <= kDrink) continue;
        if (g.total_comida[static_cast<std::size_t>(item)] == 0)
            return Hint{HintWord::Restock, "telefono"};
        return Hint{HintWord::Dish, "comida" + std::to_string(item)};
    }
    if (drink_waiting(world)) return Hint{HintWord::Grab, "comida0"};
    if (drink_brewing(world)) return Hint{HintWord::Brewing, "maquina_bebidas"};
    return Hint{HintWord::Brew, "maquina_bebidas"};
}

bool FirstDayHints::wanted(World& world, const GameState& g) {
    if (g.nivel != 1) return false;
    SaveSession file = world.save().open(g.kuki);
    return file.read(kExtraSection, kExtraDayCompleted, 0) == 0 &&
           file.read(kExtraSection, kExtraHintsOff, 0) == 0;
}

void FirstDayHints::create() {
    depth = kHintDepth;
    if (!wanted(world(), gs())) world().destroy(handle());
    taps_ = world().taps_dispatched();
}

namespace {
// GCC 12 at -O2 warns that a hint the step has just dropped (reset) may hold
// unset fields when compared: a false positive, an empty optional's fields are
// never read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
bool same_hint(const std::optional<Hint>& a, const std::optional<Hint>& b) {
    return a == b;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}  // namespace

void FirstDayHints::step() {
    ++bob_;
    // A hint's step is done the moment she is sent off to do it.
    const bool walking = waitress_walking(world());
    const bool tapped = world().taps_dispatched() != taps_;
    taps_ = world().taps_dispatched();

    auto hint = next_hint(world(), gs(), order_look_ >= kOrderLook);
    bool drop = false;
    if (hint && hint->word == HintWord::Order) {
        order_look_ = tapped ? kOrderLook : order_look_ + 1;
        drop = tapped;
    }
    if (walking && hint && hint->word != HintWord::Brewing) drop = true;
    if (drop) hint.reset();
    if (!same_hint(hint, shown_)) {
        // Out with the old one first, then in with the new.
        fade_ = std::max(0.0, fade_ - kFadeStep);
        if (fade_ > 0 && shown_) return;
        shown_ = hint;
        if (!shown_) return;
    } else if (shown_) {
        fade_ = std::min(1.0, fade_ + kFadeStep);
    }
    if (!shown_) return;
    const Entity* at = world().first(shown_->target);
    if (at == nullptr) return;
    const auto box = at->bbox();
    const double left = box ? box->left : at->x, right = box ? box->right : at->x;
    const double top = box ? box->top : at->y, bottom = box ? box->bottom : at->y;
    from_below_ = top < kHighTarget;
    at_x_ = (left + right) / 2;
    at_y_ = from_below_ ? bottom : top;
    if (shown_->target == "maquina_bebidas") {  // at its brew gauge
        at_x_ = at->x + kGaugeDx;
        at_y_ = at->y + kGaugeDy;
    }
}

void FirstDayHints::draw(Canvas& canvas) {
    if (!shown_ || fade_ <= 0) return;
    const SpriteTable& sprites = world().sprites();
    const double bob = 6 * std::sin(bob_ * 0.12);
    const double dir = from_below_ ? 1 : -1;  // away from the target
    SpriteDraw hand;
    hand.sprite = sprites.find("hint_hand");
    hand.x = at_x_;
    hand.y = at_y_ + dir * (4 + bob);
    hand.angle = from_below_ ? 180 : 0;
    hand.alpha = fade_;
    if (shown_->word != HintWord::Brewing) canvas.sprite(hand);
    SpriteDraw words;
    words.sprite = sprites.find("hint_words");
    words.frame = static_cast<int>(shown_->word);
    if (at_x_ < kWordsHalf + kEdge) {
        // At the left edge (the machine, its pick-up, the phone) the words go
        // beside the hand: over it they would hide the machine's sign and the
        // buttons there.
        words.x = at_x_ + kBesideX;
        words.y = from_below_ ? std::max(at_y_ + kBesideY, kUnderTheSeats) : at_y_ - kBesideY;
    } else {
        // Kept whole on screen, beside the hand's far end.
        words.x = std::min(at_x_, 854 - kWordsHalf - kEdge);
        words.y = std::clamp(at_y_ + dir * 110, kWordsTop, 420.0);
    }
    words.alpha = fade_;
    canvas.sprite(words);
}

}  // namespace quenbalo::game
