// The demonstration ad service's overlays: what they take and what they report.
#include <gtest/gtest.h>

#include <vector>

#include "platform/demo_ad_service.hpp"

namespace quenbalo {
namespace {

// Holds the service and the type of each report it posts. The post callback keeps a pointer to
// this object, so a Demo has to stay where it was built.
struct Demo {
    SpriteTable sprites;
    DemoAdService service{sprites};
    std::vector<std::string> reports;
    Demo() {
        service.set_post([this](AsyncEvent e) { reports.push_back(e.data["type"]); });
    }
    // Returns only what this one step posted, in posting order.
    std::vector<std::string> step() {
        reports.clear();
        service.step();
        return reports;
    }
};

using Reports = std::vector<std::string>;

// Each case answers with a different button, told apart by the consent type it leaves. The report
// comes in the step after the answer, not when the form goes up, and status moves from 2 to 3.
TEST(DemoAdServiceTest, TheFormTakesEveryTapAndClosesOnlyOnItsAnswers) {
    struct Case {
        double x, y;
        int type;
    };
    for (const Case c : {Case{552, 352, 2}, Case{302, 352, 1}}) {
        Demo d;
        EXPECT_FALSE(d.service.take_tap(552, 352)) << "nothing up: the game gets the tap";
        EXPECT_EQ(d.service.consent_status(), 2);
        d.service.consent_form_show();
        EXPECT_TRUE(d.service.take_tap(20, 20));
        EXPECT_TRUE(d.service.take_back()) << "Back does not reach the game under the form";
        EXPECT_EQ(d.step(), Reports{});
        EXPECT_TRUE(d.service.take_tap(c.x, c.y));
        EXPECT_EQ(d.step(), Reports{ad_report::kFormShown});
        EXPECT_EQ(d.service.consent_status(), 3);
        EXPECT_EQ(d.service.consent_type(), c.type);
        EXPECT_FALSE(d.service.take_tap(c.x, c.y));
    }
}

// A load pays for one show: showing with nothing loaded, over a running ad, or a second time
// reports a failure and changes nothing on screen.
TEST(DemoAdServiceTest, AnAppOpenAdShowsOncePerLoadAndNeverOverAnother) {
    Demo d;
    d.service.app_open_show();
    EXPECT_EQ(d.step(), Reports{ad_report::kAppOpenShowFailed}) << "nothing loaded yet";
    d.service.app_open_load(0);
    EXPECT_EQ(d.step(), Reports{ad_report::kAppOpenLoaded});
    d.service.app_open_show();
    EXPECT_TRUE(d.service.ad_showing());
    d.service.app_open_show();
    EXPECT_EQ(d.step(), Reports{ad_report::kAppOpenShowFailed});
    EXPECT_TRUE(d.service.take_tap(427, 240));  // the ad itself, not its buttons
    EXPECT_TRUE(d.service.ad_showing());
    EXPECT_TRUE(d.service.take_tap(427, 410));  // "continue"
    EXPECT_FALSE(d.service.ad_showing());
    // Both reports wait for the ad to close, with the dismissal first.
    EXPECT_EQ(d.step(), (Reports{ad_report::kAppOpenDismissed, ad_report::kAppOpenShown}));
    d.service.app_open_show();
    EXPECT_EQ(d.step(), Reports{ad_report::kAppOpenShowFailed}) << "each load shows once";
    d.service.app_open_load(0);
    // No step runs between load and show, so the load counts at once even though its report is
    // still waiting; all three reports then arrive in one step.
    d.service.app_open_show();
    EXPECT_TRUE(d.service.take_back());  // Back closes an ad, as on a phone
    EXPECT_FALSE(d.service.ad_showing());
    EXPECT_FALSE(d.service.take_back());
    EXPECT_EQ(d.step(), (Reports{ad_report::kAppOpenLoaded, ad_report::kAppOpenDismissed,
                                 ad_report::kAppOpenShown}));
}

}  // namespace
}  // namespace quenbalo
