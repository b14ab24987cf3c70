/*
 * Hides a room change behind a sliding picture. ir_a_room stores the target in the shared
 * habitacion and arms the covers; a cover's alarm then changes room, and ScreenUncover slides the
 * same picture up and away.
 */
#include "shell/screen_cover.hpp"

namespace quenbalo::game {
namespace {
// Above every other entity, whatever depth they pick.
constexpr int kCoverDepth = -1000000;
}  // namespace

void ScreenCover::create() {
    set_sprite("fade");
    depth = kCoverDepth;
    drawn_on_top = true;
    tween_move(0, -480, 0, 0, kSlideSteps, tween::Curve::QuadOut);
}

void ScreenCover::alarm(int n) {
    // The target is read when the alarm fires, so an older cover also goes to the latest room
    // asked for.
    if (n == 0) world().goto_room(gs().habitacion);
}

void ScreenUncover::create() {
    set_sprite("fade");
    depth = kCoverDepth;
    drawn_on_top = true;
    tween_move(0, 0, 0, -480, ScreenCover::kSlideSteps, tween::Curve::QuadIn);
    // As long as the slide, so the entity lasts until the picture has left.
    set_alarm(0, ScreenCover::kSlideSteps);
}

void ScreenUncover::alarm(int n) {
    if (n == 0) world().destroy(handle());
}

void ir_a_room(World& world, int room) {
    world.create("fade_in", 0, -480);
    world.state<GameState>().habitacion = room;
    world.expect_room(room, ScreenCover::kSlideSteps);  // its art loads behind the cover
    for (Entity* cover : world.all("fade_in"))
        cover->set_alarm(0, ScreenCover::kChangeSteps);
}

}  // namespace quenbalo::game
