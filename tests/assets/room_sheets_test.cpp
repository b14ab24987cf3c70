// The index names the rooms each sheet shows in: what a room draws must be on
// sheets it holds, or the window would stop to load it while the room plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

class DrawnSprites final : public Canvas {
  public:
    void sprite(const SpriteDraw& d) override { drawn.push_back({room, d.sprite, d.frame}); }
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
    struct Drawn {
        int room;
        SpriteId sprite;
        int frame;
    };
    int room = 0;  // the room of the step being drawn
    std::vector<Drawn> drawn;
};

struct RoomVisit {
    int room;
    std::vector<const char*> taps;  // each after the room has run a while
    const char* shown;              // a picture the visit must have drawn
};

TEST(RoomSheetsTest, EverythingARoomDrawsIsOnASheetThatRoomHolds) {
    const std::vector<RoomVisit> visits{
        {1, {}, "btn_play"},
        {2, {"telefono", "cerrar_cartel_comprar", "btn_pausa"}, "cartel_pausa"},
        {2, {"telefono"}, "cartel_comprar"},
        {3, {}, "fondo_new_recipe"},
        {4, {}, "final_chica_saltando"},
    };
    for (const RoomVisit& visit : visits) {
        GameWorld game(visit.room);
        const SpriteTable& sprites = game.world->sprites();
        DrawnSprites canvas;
        const auto run = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                canvas.room = game.world->room_number();
                game.world->step(canvas);
                game.headless.step();
            }
        };
        run(400);
        for (const char* kind : visit.taps) {
            game.world->queue_tap_on(kind, [] {});
            run(60);
        }
        std::set<std::string> misplaced;
        bool shown = false;
        for (const auto& [room, id, frame] : canvas.drawn) {
            const SpriteInfo& info = sprites.at(id);
            const std::size_t n = info.frames.size();
            const std::string& file = info.sheet_of_frame(static_cast<std::size_t>(
                ((frame % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n)));
            const auto& sheets = sprites.sheets();
            const auto sheet = std::find_if(sheets.begin(), sheets.end(),
                                            [&](const SheetInfo& s) { return s.file == file; });
            ASSERT_NE(sheet, sheets.end()) << file;
            const bool held =
                sheet->rooms.empty() ||
                std::find(sheet->rooms.begin(), sheet->rooms.end(), room) != sheet->rooms.end();
            shown = shown || info.name == visit.shown;
            if (!held) misplaced.insert("room " + std::to_string(room) + ": " + info.name);
        }
        EXPECT_TRUE(misplaced.empty()) << testing::PrintToString(misplaced);
        EXPECT_TRUE(shown) << visit.shown;
    }
}

}  // namespace
}  // namespace quenbalo::test
