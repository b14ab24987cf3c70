#include "notices/not_saving_tag.hpp"

#include "shell/extra_kinds.hpp"
#include "shell/rooms.hpp"

namespace quenbalo::game {
namespace {
constexpr int kOverTheCover = -2000000;  // over the screen cover, too

// In the diner, on the red wall between the dishes and the day's plates: clear
// of the customers, their orders, the clock and the hints. Elsewhere, and over
// the pause screen, along the very bottom. Under the failed day's panel its
// tip takes the wall, so the tag sits over the score's plate, whose figures
// the panel shows, between the day's and the goal's.
constexpr TagPlace kOnTheWall{427, 414};
constexpr TagPlace kAlongTheFoot{427, 452};
constexpr TagPlace kOverTheScore{460, 445};
}  // namespace

void NotSavingTag::create() {
    persistent = true;
    drawn_on_top = true;
    depth = kOverTheCover;
}

std::optional<TagPlace> NotSavingTag::place(const World& world) {
    if (world.room_number() == room_menu) {
        if (world.exists(kTrophyPanelKind) || world.exists(kBestRunsPanelKind)) return std::nullopt;
        return kAlongTheFoot;
    }
    if (world.room_number() != room_game) return kAlongTheFoot;
    if (world.exists("cartel_comprar")) return std::nullopt;  // the phone's panel
    if (world.exists("cartel_pausa")) return kAlongTheFoot;
    if (world.exists("level_failed")) return kOverTheScore;
    return kOnTheWall;
}

void NotSavingTag::draw(Canvas& canvas) {
    if (world().save().saving()) return;
    const auto at = place(world());
    if (!at) return;
    SpriteDraw d;
    d.sprite = world().sprites().find("notice_not_saving");
    if (d.sprite == kNoSprite) return;
    d.x = at->x;
    d.y = at->y;
    canvas.sprite(d);
}

}  // namespace quenbalo::game
