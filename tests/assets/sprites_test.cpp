// The sprite index, its sheets and the room layouts, as the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace {

const std::filesystem::path kAssets{QUENBALO_ASSET_DIR};

nlohmann::json load(const char* file) {
    std::ifstream in(kAssets / file);
    // A missing file and broken JSON both give a discarded value rather than an exception, which
    // is why the tests open with is_discarded().
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Width and height from a PNG's IHDR chunk, or nothing if the file is not a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_size(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // 24 bytes reach just far enough: the signature takes 0 to 7, the chunk length 8 to 11, the
    // chunk type 12 to 15, the width 16 to 19 and the height 20 to 23.
    std::array<unsigned char, 24> head{};
    // A missing file and one shorter than 24 bytes both end here, so callers see a single "no
    // size" result for every kind of bad file.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(&head[12]), 4) != "IHDR")
        return std::nullopt;
    // PNG stores its numbers with the high byte first. The bytes 0, 0, 8, 0 give 8 << 8, which is
    // 2048. Each byte is widened to 32 unsigned bits before the shift, so a high byte of 128 or
    // more cannot run into a sign bit.
    auto be32 = [&](std::size_t at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    return std::pair{be32(16), be32(20)};
}

class SpriteIndex : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { index_ = load("sprites.json"); }
    // Returns a const reference, so looking up a name that is absent is undefined behaviour rather
    // than an insertion. Check contains() before indexing with a name that did not come from the
    // index itself.
    static const nlohmann::json& sprites() { return index_["sprites"]; }
    static nlohmann::json index_;
};

nlohmann::json SpriteIndex::index_;

// "sprites/N.png" at scale S is the file sprites/Sx/N.png.
std::filesystem::path at_scale(const std::string& sheet, int scale) {
    const std::filesystem::path p(sheet);
    // The scale becomes a directory between the sheet's own directory and its file name, so the
    // index names each sheet once and both scales are found from that one name.
    return kAssets / p.parent_path() / (std::to_string(scale) + "x") / p.filename();
}

// Both scales come from one packing in room units; sheets stay within 2048 pixels at 1x and
// 4096 at 2x, and the first frame's picture sits on a small sheet of its own that loads first.
TEST_F(SpriteIndex, ComesAtOneAndTwoPixelsPerUnitOnSheetsOlderPhonesTake) {
    ASSERT_FALSE(index_.is_discarded()) << "sprites.json is missing or not JSON";
    EXPECT_EQ(index_.value("pixels_per_unit", 0), 1);
    // A missing "scales" gives null, which differs from [1, 2]. The order counts as well, since
    // JSON arrays compare element by element.
    ASSERT_EQ(index_.value("scales", nlohmann::json()), nlohmann::json::parse("[1, 2]"));
    ASSERT_TRUE(sprites().is_object());
    const auto& sheets = index_["sheets"];
    // The emptiness check protects sheets[0] on the next line, so this has to be an assertion that
    // stops the test.
    ASSERT_TRUE(sheets.is_array() && !sheets.empty());
    EXPECT_TRUE(sheets[0].value("first", false)) << "the first frame's sheet must load first";
    for (const auto& sheet : sheets) {
        const std::string file = sheet["file"];
        SCOPED_TRACE(file);
        for (const int scale : {1, 2}) {
            const auto size = png_size(at_scale(file, scale));
            ASSERT_TRUE(size) << "missing or not a PNG at " << scale << "x";
            // The index gives sheet sizes in room units and the files are in pixels. A sheet
            // listed as 1000 wide must be 1000 pixels wide at 1x and 2000 at 2x.
            EXPECT_EQ(size->first, sheet["size"][0].get<std::uint32_t>() * scale);
            EXPECT_EQ(size->second, sheet["size"][1].get<std::uint32_t>() * scale);
            // Testing the longer side covers both: 2048 pixels at 1x, 4096 at 2x.
            EXPECT_LE(std::max(size->first, size->second), 2048u * scale);
        }
    }
    const std::string boot = sprites()["fondo_boot"]["sheet"];
    // Counts the sprites that name the same sheet as fondo_boot. The picture counts itself, so the
    // right answer is 1 and not 0.
    std::size_t on_boot_sheet = 0;
    for (const auto& [name, s] : sprites().items())
        on_boot_sheet += s["sheet"] == boot ? 1 : 0;
    EXPECT_EQ(on_boot_sheet, 1u) << "the boot picture shares its sheet";
    // Ties the two facts together: the sheet flagged as first above must also be the one that
    // holds the boot picture.
    EXPECT_EQ(sheets[0]["file"], boot);
}

// Every frame must lie inside its sheet at every scale, and origin and tap box inside the
// frame, or the game would draw garbage or take taps where nothing is shown.
TEST_F(SpriteIndex, FramesLieInsideExistingSheetsWithSaneOriginAndShape) {
    ASSERT_FALSE(index_.is_discarded());
    for (const auto& [name, s] : sprites().items()) {
        SCOPED_TRACE(name);
        const double w = s["size"][0], h = s["size"][1];
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        ASSERT_FALSE(s["frames"].empty());
        for (const int scale : {1, 2}) {
            const auto& frames = s["frames"];
            for (std::size_t i = 0; i < frames.size(); ++i) {
                // A frame on a sheet of its own is checked against that sheet.
                const std::string file = s.contains("frame_sheets")
                                             ? s["frame_sheets"].at(i).get<std::string>()
                                             : s.value("sheet", "");
                const auto sheet = png_size(at_scale(file, scale));
                ASSERT_TRUE(sheet) << "sheet " << file << " missing or not a PNG";
                const double px = frames[i][0], py = frames[i][1];
                // The sheet holds a frame's cut: a part of it, or the whole.
                double cw = w, ch = h;
                if (s.contains("cuts")) {
                    const auto& cut = s["cuts"].at(i);
                    const double cx = cut[0], cy = cut[1];
                    cw = cut[2];
                    ch = cut[3];
                    EXPECT_TRUE(cx >= 0 && cy >= 0 && cw > 0 && ch > 0 && cx + cw <= w &&
                                cy + ch <= h)
                        << "cut outside frame " << i;
                }
                EXPECT_GE(px, 0);
                EXPECT_GE(py, 0);
                EXPECT_LE((px + cw) * scale, sheet->first);
                EXPECT_LE((py + ch) * scale, sheet->second);
            }
        }
        const double ox = s["origin"][0], oy = s["origin"][1];
        EXPECT_TRUE(ox >= 0 && ox <= w && oy >= 0 && oy <= h) << "origin outside the frame";
        if (s.contains("shape")) {
            const auto& shape = s["shape"];
            const std::string type = shape.value("type", "");
            EXPECT_TRUE(type == "rect" || type == "ellipse") << type;
            const double l = shape["box"][0], t = shape["box"][1];
            const double r = shape["box"][2], b = shape["box"][3];
            EXPECT_TRUE(0 <= l && l < r && r <= w && 0 <= t && t < b && b <= h)
                << "tap box outside the frame or empty";
        }
    }
}

// What the game asks of one named sprite. These are minimums, so art with more frames or a bigger
// tap box still passes.
struct SpriteCase {
    std::string_view name;
    int frames;    // at least this many
    bool taps;     // the game takes taps on it, so it needs a shape
    double reach;  // smallest side of the tap box, room units (0: not checked)
};

void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

// A sprite the code starts to use belongs in this table, unless it is one of a numbered family,
// which NumberedFamiliesResolve walks. The name also becomes the test's name, so it must be
// unique.
constexpr std::array kUsed{
    // Restaurant.
    SpriteCase{"fondo_juego", 3, true, 480},
    SpriteCase{"mostrador", 1, false, 0},
    SpriteCase{"maquina_bebidas", 1, true, 48},
    SpriteCase{"comida0", 1, true, 48},
    SpriteCase{"basura", 1, true, 48},
    SpriteCase{"telefono", 1, true, 48},
    SpriteCase{"reloj", 1, false, 0},
    SpriteCase{"aguja_reloj", 1, false, 0},
    SpriteCase{"label_score", 1, false, 0},
    SpriteCase{"label_day", 1, false, 0},
    SpriteCase{"label_goal", 1, false, 0},
    SpriteCase{"goal_reached", 1, false, 0},
    SpriteCase{"cartel_day", 1, false, 0},
    SpriteCase{"numeros_day_gdes", 20, false, 0},
    SpriteCase{"lets_go", 1, false, 0},
    SpriteCase{"level_completed", 1, true, 48},
    SpriteCase{"level_failed", 1, true, 48},
    SpriteCase{"btn_pausa", 1, true, 48},
    SpriteCase{"cartel_pausa", 1, true, 48},
    SpriteCase{"btn_musica", 2, true, 64},
    SpriteCase{"fade", 1, false, 0},
    SpriteCase{"fuente2", 26, false, 0},
    // Restock panel.
    SpriteCase{"cartel_comprar", 1, false, 0},
    SpriteCase{"cerrar_cartel_comprar", 1, true, 48},
    SpriteCase{"ok_cartel_comprar", 1, true, 48},
    SpriteCase{"label_score_compras", 1, false, 0},
    SpriteCase{"cantidad_comida", 4, false, 0},
    // Menu and the screens between days.
    SpriteCase{"fondo_boot", 1, false, 0},
    SpriteCase{"fondo_menu", 1, false, 0},
    SpriteCase{"titulo", 1, false, 0},
    SpriteCase{"btn_play", 1, true, 48},
    SpriteCase{"btn_exit", 1, true, 48},
    SpriteCase{"btn_achievements", 1, true, 48},
    SpriteCase{"btn_leaderboard", 1, true, 48},
    SpriteCase{"cambiar_dia_desde_menu", 1, true, 48},
    SpriteCase{"cartel_new_recipe", 1, true, 48},
    SpriteCase{"fondo_new_recipe", 1, false, 0},
    SpriteCase{"cartel_game_completed", 1, false, 0},
    SpriteCase{"fondo_final", 1, false, 0},
    SpriteCase{"btn_menu2", 1, true, 48},
    SpriteCase{"final_chica_saltando", 2, true, 48},
    SpriteCase{"billete_claro", 1, false, 0},
    // Waitress, seats and money.
    SpriteCase{"camarera_parada", 1, false, 0},
    SpriteCase{"camarera_izquierda", 1, false, 0},
    SpriteCase{"camarera_izquierda_ojos_abajo", 1, false, 0},
    SpriteCase{"bocadillo", 1, true, 48},
    SpriteCase{"barra", 60, false, 0},
    SpriteCase{"iconos_comida", 13, false, 0},
    SpriteCase{"cara_enfadada", 1, false, 0},
    SpriteCase{"dinero", 1, true, 48},
    SpriteCase{"monedas", 1, false, 0},
};

// Takes the loaded index from SpriteIndex and adds the parameter. It is a suite of its own, so the
// inherited SetUpTestSuite runs again for it and refills the same static index_.
class UsedSprite : public SpriteIndex, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(UsedSprite, ResolvesWithItsFramesAndTapShape) {
    const SpriteCase& c = GetParam();
    ASSERT_FALSE(index_.is_discarded());
    ASSERT_TRUE(sprites().contains(c.name)) << c.name;
    const auto& s = sprites()[std::string(c.name)];
    EXPECT_GE(s["frames"].size(), static_cast<std::size_t>(c.frames));
    // Sprites that take no taps are done once their frames are counted; their reach is 0 and means
    // nothing.
    if (!c.taps) return;
    ASSERT_TRUE(s.contains("shape")) << "tapped in the game but has no shape";
    const auto& box = s["shape"]["box"];
    // The smaller of the box's width and height decides. A box of 10, 20, 70, 60 is 60 wide and 40
    // high, so its side is 40 and it would fail a reach of 48.
    const double side = std::min(box[2].get<double>() - box[0].get<double>(),
                                 box[3].get<double>() - box[1].get<double>());
    EXPECT_GE(side, c.reach) << "tap target too small for a finger";
}

INSTANTIATE_TEST_SUITE_P(Game, UsedSprite, ::testing::ValuesIn(kUsed),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbered families: every copy the game names must resolve.
TEST_F(SpriteIndex, NumberedFamiliesResolve) {
    ASSERT_FALSE(index_.is_discarded());
    auto has = [&](const std::string& n) { return sprites().contains(n); };
    // Looks are numbered from 0 to 15. The assertion on the name must come before the lookups,
    // which go through a const reference.
    for (int look = 0; look < 16; ++look) {
        const std::string n = "cliente_look" + std::to_string(look);
        ASSERT_TRUE(has(n)) << n;
        EXPECT_GE(sprites()[n]["frames"].size(), 2u) << n << " needs open and closed eyes";
        EXPECT_TRUE(sprites()[n].contains("shape")) << n;
    }
    // Dishes run from 1 to 12. comida0 is left out because it is the drink: it needs only one
    // frame and has its own row in kUsed.
    for (int d = 1; d <= 12; ++d) {
        const std::string station = "comida" + std::to_string(d);
        ASSERT_TRUE(has(station)) << station;
        EXPECT_GE(sprites()[station]["frames"].size(), 3u) << station << " shows 3, 2, 1 portions";
        ASSERT_TRUE(sprites()[station].contains("shape")) << station;
        const auto& box = sprites()[station]["shape"]["box"];
        EXPECT_GE(std::min(box[2].get<double>() - box[0].get<double>(),
                           box[3].get<double>() - box[1].get<double>()),
                  48.0)
            << station << ": tap target too small for a finger";
        // Uses EXPECT, as nothing below depends on these pictures, so one run reports every one
        // that is missing for a dish.
        EXPECT_TRUE(has(station + "_parpa")) << station << "_parpa";
        EXPECT_TRUE(has("comprar_comida" + std::to_string(d))) << "comprar_comida" << d;
        // Recipe pictures are required from dish 4 up; dishes 1 to 3 may go without one.
        if (d >= 4) {
            EXPECT_TRUE(has("recipe" + std::to_string(d))) << "recipe" << d;
        }
    }
}

// The runtime lays glyphs out by their drawn width with -25 between them: a glyph narrower
// than 25 would walk the pen backwards.
TEST_F(SpriteIndex, NumberFontHasAGlyphPerFrameFromSpaceToNine) {
    ASSERT_FALSE(index_.is_discarded());
    ASSERT_TRUE(sprites().contains("fuente2"));
    const auto& font = sprites()["fuente2"];
    ASSERT_TRUE(font.contains("glyphs"));
    const auto& glyphs = font["glyphs"];
    // Frames and glyph extents run in parallel, so index i must mean the same character in both
    // lists.
    ASSERT_EQ(glyphs.size(), font["frames"].size());
    // The span from space (32) to '9' (57) is 57 - 32 + 1 = 26 characters, the same count that
    // kUsed asks of fuente2.
    ASSERT_GE(glyphs.size(), static_cast<std::size_t>('9' - ' ' + 1));
    const double w = font["size"][0];
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE("code " + std::to_string(i + 32));
        // Each glyph is the left and right edge of its drawn part within the frame, so r - l is
        // the width that moves the pen.
        const double l = glyphs[i][0], r = glyphs[i][1];
        EXPECT_TRUE(0 <= l && l < r && r <= w);
        EXPECT_GT(r - l, 25);
    }
}

// The day's three plates stand at y 458 with their numbers written just below them, 22 or fewer
// units above the bottom edge: the plates and the number glyphs (placed by the font's origin)
// must still end inside the 480-unit field, and the longest number each shows (four digits, the
// day two) must end on its plate. A glyph's drawn part reaches past its ink by about half the
// runtime's 25-unit overlap on each side.
TEST_F(SpriteIndex, BottomPlatesAndTheirNumbersEndInsideTheField) {
    ASSERT_FALSE(index_.is_discarded());
    constexpr double kShownY = 458, kFieldBottom = 480, kOverlap = 25;
    const auto& font = sprites()["fuente2"];
    // The pen sits on the font's origin: what lies under the origin hangs below the pen, and what
    // lies over it rises above.
    const double glyph_below_pen = font["size"][1].get<double>() - font["origin"][1].get<double>();
    const double glyph_above_pen = font["origin"][1].get<double>();
    // Taking the widest digit makes the check hold for any number, not just for one sample value.
    double widest_digit = 0;
    for (char c = '0'; c <= '9'; ++c) {
        // Glyphs start at the space character, so '0' is entry 16 and '9' is entry 25. The glyph
        // count test guards that range.
        const auto& g = font["glyphs"][c - ' '];
        widest_digit = std::max(widest_digit, g[1].get<double>() - g[0].get<double>());
    }
    // number_dx and number_dy are the pen's offset from the plate's own position, and digits is
    // the longest number that the plate has to hold.
    struct Label {
        const char* name;
        double number_dx, number_dy;
        int digits;
    };
    for (const Label& l : {Label{"label_score", 42, -2, 4}, Label{"label_day", 51, -1, 2},
                           Label{"label_goal", 73, 0, 4}}) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(sprites().contains(l.name));
        const auto& plate = sprites()[l.name];
        // The plate is drawn with its origin at y 458, so its top edge lies above that by the
        // origin's height.
        const double top = kShownY - plate["origin"][1].get<double>();
        const double bottom = top + plate["size"][1].get<double>();
        EXPECT_LE(bottom, kFieldBottom);
        // Checked apart from the plate's own bottom edge, because the number can reach lower than
        // the plate does.
        EXPECT_LE(kShownY + l.number_dy + glyph_below_pen, kFieldBottom);
        // The number stays on its plate rather than spilling over its top edge.
        EXPECT_GE(kShownY + l.number_dy - glyph_above_pen, top);
        // The distance from the plate's position to its right edge, the same starting point that
        // number_dx is measured from.
        const double right = plate["size"][0].get<double>() - plate["origin"][0].get<double>();
        // Neighbouring digits overlap by 25 units, once per gap. Four digits of 40 units take 4 *
        // 40 - 3 * 25 = 85.
        const double laid_out = l.digits * widest_digit - (l.digits - 1) * kOverlap;
        // Half the overlap, 12.5 units, comes off because the last glyph's drawn part goes that
        // far past its ink. With the 85 units above, label_score would need 42 + 85 - 12.5 = 114.5
        // units to the right of its position.
        EXPECT_LE(l.number_dx + laid_out - kOverlap / 2, right);
    }
}

class RoomLayout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { rooms_ = load("rooms.json"); }
    // Gives the position of the first entity of that kind in the room, or nothing if there is
    // none. The room is an index into the array, which equals its number as long as the test below
    // holds.
    static std::optional<std::pair<double, double>> find(int room, std::string_view kind) {
        for (const auto& e : rooms_["rooms"][room]["entities"])
            if (e.value("kind", "") == kind)
                return std::pair{e["x"].get<double>(), e["y"].get<double>()};
        return std::nullopt;
    }
    static nlohmann::json rooms_;
};

nlohmann::json RoomLayout::rooms_;

TEST_F(RoomLayout, RoomsAreNumberedInOrderWithTheirNames) {
    ASSERT_FALSE(rooms_.is_discarded()) << "rooms.json is missing or not JSON";
    constexpr std::array<std::string_view, 5> kNames{"room_boot", "room_menu", "room_game",
                                                     "room_new_recipe", "room_final"};
    const auto& rooms = rooms_["rooms"];
    // Must be an assertion, since the loop indexes both lists by the same i.
    ASSERT_EQ(rooms.size(), kNames.size());
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The default of -1 matches no index, so a room without a number fails, room 0 included.
        EXPECT_EQ(rooms[i].value("number", -1), static_cast<int>(i));
        EXPECT_EQ(rooms[i].value("name", ""), kNames[i]);
        ASSERT_TRUE(rooms[i]["entities"].is_array());
        for (const auto& e : rooms[i]["entities"]) {
            EXPECT_TRUE(e["kind"].is_string());
            EXPECT_TRUE(e["x"].is_number() && e["y"].is_number()) << e.dump();
        }
    }
}

// Spots the game's code measures from these positions.
TEST_F(RoomLayout, RestaurantKeepsTheFixedSpots) {
    ASSERT_FALSE(rooms_.is_discarded());
    constexpr int kGame = 2;
    const auto machine = find(kGame, "maquina_bebidas");
    ASSERT_TRUE(machine);
    // Together with the next line this keeps the machine's x strictly between 41 and 55, as 116 -
    // 75 = 41 and 130 - 75 = 55.
    EXPECT_GT(machine->first + 75, 116);
    EXPECT_LT(machine->first + 75, 130);
    constexpr std::array<std::pair<std::string_view, double>, 5> kUnderTables{{{"comida12", 163},
                                                                               {"comida10", 307},
                                                                               {"comida8", 465},
                                                                               {"comida9", 608},
                                                                               {"comida11", 756}}};
    for (const auto& [kind, x] : kUnderTables) {
        const auto p = find(kGame, kind);
        ASSERT_TRUE(p) << kind;
        // An exact match, so moving one of these stations by a single unit fails.
        EXPECT_EQ(p->first, x) << kind << " must stand under its table";
    }
    const auto banner = find(kGame, "cartel_day");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->first, 427);
    for (const char* label : {"label_score", "label_day", "label_goal"}) {
        const auto p = find(kGame, label);
        ASSERT_TRUE(p) << label;
        // The same 458 that the plate test uses as kShownY. If the labels move, both places have
        // to change.
        EXPECT_EQ(p->second, 458) << label;
    }
    // Starts at 1 because room_boot is not required to have a fade_out. In the other four rooms it
    // must stand at the room's corner.
    for (int room = 1; room <= 4; ++room) {
        const auto cover = find(room, "fade_out");
        ASSERT_TRUE(cover) << "room " << room;
        EXPECT_EQ(*cover, std::pair(0.0, 0.0));
    }
}

// Seats raise their bubbles and bars close to the top edge; the clock and the pause button must
// not be hidden behind any of them (nor they behind those) at any time of the day.
TEST_F(RoomLayout, TheClockAndThePauseButtonStandClearOfEverySeatsBubbleAndBar) {
    ASSERT_FALSE(rooms_.is_discarded());
    // The fixture loads only the rooms, so the picture sizes and origins come from a separate read
    // of the sprite index.
    const nlohmann::json index = load("sprites.json");
    ASSERT_FALSE(index.is_discarded());
    constexpr int kGame = 2;
    struct Box {
        double l, t, r, b;
    };
    // The area a picture covers in the room: the position minus the origin gives the top left
    // corner, and the size gives the rest. At (400, 100) with origin (20, 10) and size 60 by 40 it
    // is 380, 90, 440, 130. This is the whole frame, not the tap box.
    auto box = [&](std::string_view kind, const char* picture) -> std::optional<Box> {
        const auto at = find(kGame, kind);
        if (!at || !index["sprites"].contains(picture)) return std::nullopt;
        const auto& s = index["sprites"][picture];
        const double l = at->first - s["origin"][0].get<double>();
        const double t = at->second - s["origin"][1].get<double>();
        return Box{l, t, l + s["size"][0].get<double>(), t + s["size"][1].get<double>()};
    };
    for (const char* fixed : {"reloj", "btn_pausa"}) {
        const auto f = box(fixed, fixed);
        ASSERT_TRUE(f) << fixed;
        for (int seat = 0; seat < 5; ++seat) {
            // The kind gets the seat's number while the picture does not: bocadillo0 to bocadillo4
            // are all drawn with bocadillo.
            for (const auto& [kind, picture] :
                 {std::pair{"bocadillo", "bocadillo"}, {"barra", "barra"}}) {
                const std::string name = kind + std::to_string(seat);
                const auto b = box(name, picture);
                ASSERT_TRUE(b) << name;
                // Two boxes are apart if one ends before the other begins along either axis.
                // Sharing an edge counts as apart, so a box ending at x 100 may touch one starting
                // there.
                const bool apart = b->r <= f->l || f->r <= b->l || b->b <= f->t || f->b <= b->t;
                EXPECT_TRUE(apart) << name << " overlaps " << fixed;
            }
        }
    }
}

}  // namespace
