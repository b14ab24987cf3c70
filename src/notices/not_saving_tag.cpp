#include "notices/not_saving_tag.hpp"

namespace quenbalo::game {
namespace {
constexpr int kOverTheCover = -2000000;  // over the screen cover, too
}  // namespace

void NotSavingTag::create() {
    persistent = true;
    drawn_on_top = true;
    depth = kOverTheCover;
}

void NotSavingTag::draw(Canvas& canvas) {
    if (world().save().saving()) return;
    SpriteDraw d;
    d.sprite = world().sprites().find("notice_not_saving");
    if (d.sprite == kNoSprite) return;
    d.x = kX;
    d.y = kY;
    d.alpha = kAlpha;
    canvas.sprite(d);
}

}  // namespace quenbalo::game
