#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/session.hpp"
#include "support/headless_session.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

class NoticeCanvas final : public Canvas {
  public:
    explicit NoticeCanvas(SpriteId notice) : notice_(notice) {}
    void sprite(const SpriteDraw& d) override { shown += d.sprite == notice_ ? 1 : 0; }
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
    int shown = 0;

  private:
    SpriteId notice_;
};

// The player is told in the picture when progress is not kept, unless the
// features beyond the rules are switched off; a run that saves shows nothing.
TEST(NotSavingNoticeTest, ShownWhileProgressIsNotKept) {
    const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    const SpriteId notice = assets->sprites.find("notice_not_saving");
    // A picture missing from the assets fails here, not later as a notice that never shows.
    ASSERT_NE(notice, kNoSprite);
    TempDir dir;
    // A plain file takes the name of a parent folder, so no "saves" folder can be made beneath it.
    std::ofstream(dir.path() / "blocker") << "a file where the folder should go";
    const struct {
        std::filesystem::path folder;
        bool extras;
        bool shown;
    } cases[] = {
        {dir.path() / "saves", true, false},
        {dir.path() / "blocker" / "saves", true, true},
        {dir.path() / "blocker" / "saves", false, false},
    };
    for (const auto& c : cases) {
        Options options;
        options.headless = true;
        options.save_dir = c.folder;
        options.extras = c.extras;
        HeadlessSession run(options, *assets);
        auto& session = run.session;
        ASSERT_TRUE(session) << session.error();
        // A new canvas for each case, so the count starts from zero.
        NoticeCanvas canvas(notice);
        for (int i = 0; i < 30; ++i) {
            (*session)->feed_script();
            (*session)->step(canvas);
        }
        EXPECT_EQ(canvas.shown > 0, c.shown) << c.folder << " extras " << c.extras;
    }
}

struct Rect {
    double left, top, right, bottom;
    bool meets(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// What a draw covers on screen: its drawn cut (less the clear unit round it),
// scaled and turned about its origin. A wobble of a few degrees (a tapped dish)
// is left out: the box of a turned cut would count its empty corners.
Rect drawn_rect(const SpriteInfo& info, const SpriteDraw& d) {
    FrameCut cut = info.cut_of(static_cast<std::size_t>(d.frame));
    if (cut.width > 2 && cut.height > 2)
        cut = {cut.x + 1, cut.y + 1, cut.width - 2, cut.height - 2};
    const double turn = std::remainder(d.angle, 360.0);
    const double pi = std::acos(-1.0), a = std::abs(turn) < 20 ? 0 : -turn * pi / 180;
    Rect r{1e9, 1e9, -1e9, -1e9};
    for (const double cx : {cut.x, cut.x + cut.width})
        for (const double cy : {cut.y, cut.y + cut.height}) {
            const double dx = (cx - info.origin_x) * d.xscale, dy = (cy - info.origin_y) * d.yscale;
            const double x = d.x + dx * std::cos(a) - dy * std::sin(a);
            const double y = d.y + dx * std::sin(a) + dy * std::cos(a);
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x),
                 std::max(r.bottom, y)};
        }
    return r;
}

// Keeps, of each drawn frame, where the tag went and what it must leave in view.
class CoverCanvas final : public Canvas {
  public:
    explicit CoverCanvas(const SpriteTable& sprites) : sprites_(sprites) {}
    void sprite(const SpriteDraw& d) override {
        const SpriteInfo& info = sprites_.at(d.sprite);
        if (d.alpha <= 0) return;
        if (info.name == "notice_not_saving")
            tag.push_back(drawn_rect(info, d));
        else if (kept_in_view(info.name) && !(info.name.rfind("comida", 0) == 0 && d.yscale > 1))
            others.push_back({info.name, drawn_rect(info, d)});  // a tapped dish swells a moment
    }
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
    void next_frame() {
        tag.clear();
        others.clear();
    }
    std::vector<Rect> tag;
    std::vector<std::pair<std::string, Rect>> others;

  private:
    // The orders, the customers and what they leave, the clock, the hints and
    // the day's tip, the dishes, the ribbons, badges and buttons of the day.
    static bool kept_in_view(const std::string& name) {
        static constexpr std::array<const char*, 19> kKept{
            "bocadillo",     "barra",      "iconos_comida", "cliente_look", "customer_mood",
            "cara_enfadada", "loss_words", "dinero",        "reloj",        "aguja_reloj",
            "hint_hand",     "hint_words", "day_tips",      "comida",       "trofeo",
            "goal_reached",  "btn_pausa",  "telefono",      "summary_plate"};
        return std::any_of(kKept.begin(), kKept.end(),
                           [&](const char* k) { return name.rfind(k, 0) == 0; });
    }
    const SpriteTable& sprites_;
};

// A whole first day, lost by a slow and clumsy player and won by a novice, with
// a save folder that takes no writes: every frame the tag is on screen it covers
// none of what the player must see, and it is there in the diner, over the day's
// end panels too.
TEST(NotSavingNoticeTest, TheTagCoversNothingThePlayerMustSee) {
    const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    TempDir dir;
    std::ofstream(dir.path() / "blocker") << "a file where the folder should go";
    const std::string folder = (dir.path() / "blocker" / "saves").string();
    for (const auto& [skill, seed, steps] :
         {std::tuple{"delay=30,mistakes=0.25,ahead=0,lapses=0.04", "3", 7950},
          std::tuple{"novice", "2", 7900}}) {
        auto options = parse_options({"--headless", "--autoplay", "--autoplay-skill", skill,
                                      "--seed", seed, "--save-dir", folder});
        ASSERT_TRUE(options) << options.error();
        HeadlessSession run(*options, *assets);
        ASSERT_TRUE(run.session) << run.session.error();
        CoverCanvas canvas(assets->sprites);
        int in_the_diner = 0, over_an_end_panel = 0;
        for (int i = 0; i < steps; ++i) {
            canvas.next_frame();
            (*run.session)->feed_script();
            (*run.session)->step(canvas);
            ASSERT_LE(canvas.tag.size(), 1u);
            if (canvas.tag.empty()) continue;
            const Rect& tag = canvas.tag.front();
            ASSERT_TRUE(tag.left >= 0 && tag.top >= 0 && tag.right <= 854 && tag.bottom <= 480)
                << "off the screen at step " << i;
            for (const auto& [name, box] : canvas.others)
                ASSERT_FALSE(tag.meets(box)) << skill << ": over " << name << " at step " << i;
            const World& world = (*run.session)->world();
            in_the_diner += world.room_number() == 2;
            over_an_end_panel += world.exists("level_failed") || world.exists("level_completed");
        }
        EXPECT_GT(in_the_diner, 1000) << skill;
        EXPECT_GT(over_an_end_panel, 0) << skill;
    }
}

}  // namespace
}  // namespace quenbalo::test
