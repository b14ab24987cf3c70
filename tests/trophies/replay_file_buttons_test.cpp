#include <gtest/gtest.h>

#include <optional>

#include "app/session.hpp"
#include "support/best_runs_panel.hpp"
#include "support/game_run.hpp"
#include "support/headless_session.hpp"
#include "support/temp_dir.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::test {
namespace {

using Kind = game::ReplayFileRequest::Kind;

// Where the game offers replays as files (the page), the best-runs panel's save
// arrow at the top left of a day's cell asks for that day's best, the button by
// the title asks to open one, and the eye still watches; the window offers none.
TEST(ReplayFileButtonsTest, ThePanelsFileButtonsAskForWhatTheyShow) {
    TempDir save;
    ASSERT_EQ(run_game(save.path(), {"--autoplay", "--steps", "9000"}).exit_code, 0);
    const auto assets = load_assets(default_asset_dir());
    ASSERT_TRUE(assets) << assets.error();
    struct Case {
        const char* what;
        bool offered;
        double x, y;
        std::optional<Kind> asks;
        bool watches;
    };
    const Case cases[] = {
        {"day 1's save arrow", true, 76, 110, Kind::Save, false},
        {"the open button", true, 675, 49, Kind::Open, false},
        {"day 2's corner, with no replay kept", true, 190, 110, std::nullopt, false},
        {"day 1's eye", true, 172, 110, std::nullopt, true},
        {"day 1's save arrow in the window", false, 76, 110, std::nullopt, false},
        {"the open button in the window", false, 675, 49, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessSession h(headless_options(save.path()), *assets);
        ASSERT_TRUE(h.session) << h.session.error();
        Session& s = **h.session;
        NullCanvas canvas;
        World& menu = s.world();
        ASSERT_TRUE(open_best_runs_panel(s, canvas));
        if (c.offered) game::offer_replay_files(menu);
        s.queue_tap(c.x, c.y);
        s.step(canvas);
        const auto request = game::take_replay_file_request(menu);
        EXPECT_EQ(request ? std::optional(request->kind) : std::nullopt, c.asks);
        if (request && request->kind == Kind::Save) {
            EXPECT_EQ(request->day, 1);
        }
        EXPECT_EQ(&s.world() != &menu, c.watches);
        EXPECT_TRUE(menu.exists("cartel_records")) << "the panel stays up";
    }
}

}  // namespace
}  // namespace quenbalo::test
