// The window shows the boot screen before the game's first step, as that step
// will draw it: the step must draw that picture and nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

class Recorded final : public Canvas {
  public:
    void sprite(const SpriteDraw& d) override { sprites.push_back(d); }
    void ring(double, double, double, double, Colour, double) override { ++shapes; }
    void disc(double, double, double, Colour, double) override { ++shapes; }
    std::vector<SpriteDraw> sprites;
    int shapes = 0;
};

TEST(BootScreenTest, TheFirstStepDrawsTheBootPictureAloneAtItsOwnPlaceAndLook) {
    Recorded drawn;
    GameWorld game(0, &drawn);
    const SpriteId boot = game.world->sprites().find("fondo_boot");
    ASSERT_NE(boot, kNoSprite);
    EXPECT_EQ(drawn.sprites, std::vector<SpriteDraw>{SpriteDraw{boot}});
    EXPECT_EQ(drawn.shapes, 0);
}

}  // namespace
}  // namespace quenbalo::test
