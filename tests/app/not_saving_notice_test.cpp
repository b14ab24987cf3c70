/*
 * Runs a headless session for 30 steps per case and counts how often the notice's sprite is drawn.
 * The cases pair a save folder that works or not with the extras switched on or off. The canvas
 * ignores every other drawing, so only the notice can change the count.
 */
#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace quenbalo::test
