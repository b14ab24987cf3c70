// The rating prompt drawn over the game: what it takes and what it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rating_overlay.hpp"

namespace quenbalo {
namespace {

// Records the addresses the overlay asks to open instead of opening them. The callback points back
// at this object, so it must not be moved.
struct Overlay {
    SpriteTable sprites;
    std::vector<std::string> opened;
    RatingOverlay overlay{sprites, [this](const std::string& url) { opened.push_back(url); }};
    void show() { overlay.show("message", "yes", "no", "https://store.example/quenbalo"); }
};

// Each case closes the prompt in one way, and only accept may leave an address in the list. Before
// show and after closing, input belongs to the game again.
TEST(RatingOverlayTest, TakesEveryTapWhileUpAndOpensTheStoreOnlyOnAccept) {
    struct Case {
        const char* name;
        double x, y;  // the closing tap; a negative x is the Back key
        bool opens;
    };
    // The tap points come from the overlay's own boxes, so moving a button does not break the
    // test.
    const Box accept = RatingOverlay::kAccept, decline = RatingOverlay::kDecline;
    for (const Case c : {Case{"accept", accept.centre_x(), accept.centre_y(), true},
                         Case{"decline", decline.centre_x(), decline.centre_y(), false},
                         Case{"Back", -1, -1, false}}) {
        SCOPED_TRACE(c.name);
        Overlay o;
        EXPECT_FALSE(o.overlay.take_tap(accept.centre_x(), accept.centre_y()))
            << "nothing up: the game gets the tap";
        EXPECT_FALSE(o.overlay.take_back());
        o.show();
        EXPECT_TRUE(o.overlay.take_tap(427, 60)) << "a tap beside its buttons reaches nothing";
        EXPECT_TRUE(o.overlay.up());
        // The input that closes the prompt is itself taken, so the game does not see it too.
        EXPECT_TRUE(c.x < 0 ? o.overlay.take_back() : o.overlay.take_tap(c.x, c.y));
        EXPECT_FALSE(o.overlay.up());
        EXPECT_EQ(o.opened, c.opens ? std::vector<std::string>{"https://store.example/quenbalo"}
                                    : std::vector<std::string>{});
        o.show();  // once a launch
        EXPECT_FALSE(o.overlay.up());
    }
}

}  // namespace
}  // namespace quenbalo
