#include "day/restock_clock.hpp"

#include "day/day_clock.hpp"

namespace quenbalo::game {
namespace {
constexpr int kDepth = -35;  // over the restock panel and its parts, clear of them all
// In the panel's foot, between the points and day labels and the OK button.
constexpr double kClockX = 300, kClockY = 446, kWordsX = 470, kWordsY = 446;
}  // namespace

void RestockClock::create() {
    depth = kDepth;
    panel_ = world().kind_id("cartel_comprar");
    hand_ = world().kind_id("aguja_reloj");
}

void RestockClock::draw(Canvas& canvas) {
    if (!world().exists(panel_)) return;
    const auto* clock = dynamic_cast<const DayClock*>(world().first(hand_));
    if (clock == nullptr) return;
    const SpriteTable& sprites = world().sprites();
    SpriteDraw face;
    face.sprite = sprites.find("reloj");
    face.x = kClockX;
    face.y = kClockY;
    canvas.sprite(face);
    SpriteDraw hand = face;
    hand.sprite = sprites.find("aguja_reloj");
    hand.angle = -360 * clock->turned();
    canvas.sprite(hand);
    SpriteDraw words;
    words.sprite = sprites.find("day_goes_on");
    words.x = kWordsX;
    words.y = kWordsY;
    canvas.sprite(words);
}

}  // namespace quenbalo::game
