// The consent flow and the app-open ad, driven through the scripted ad service.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_flow.hpp"
#include "support/game_world.hpp"

namespace quenbalo::test {
namespace {

using Call = ScriptedAdService::Call;

// The boot room's step 0 has run, so the service has been asked to start;
// `calls()` lists the ad-service calls from there on, by name.
struct AdsWorld : GameWorld {
    ScriptedAdService& service() { return headless.ad_service; }
    game::AdsFlow& ads() { return *world->get<game::AdsFlow>(world->first("ads")->handle()); }

    // Rebuilds the list from the whole trace on each call, keeping only the "ad" events. An
    // argument is added as JSON text, so a load with mode 0 reads `app_open_load(0)` and a flag
    // reads `set_non_personalised(true)`.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        std::istringstream lines(trace_text.str());
        for (std::string line; std::getline(lines, line);) {
            const auto e = nlohmann::json::parse(line);
            if (e["event"] != "ad") continue;
            std::string call = e["call"];
            if (e.contains("mode")) call += "(" + e["mode"].dump() + ")";
            if (e.contains("value")) call += "(" + e["value"].dump() + ")";
            out.push_back(call);
        }
        return out;
    }
    // The calls made from now on.
    std::vector<std::string> calls_after(auto&& act) {
        // Counts the calls before and after `act` and returns the tail. This relies on the trace
        // only growing: with 3 calls before and 5 after, the last 2 come back.
        const auto before = calls().size();
        act();
        const auto all = calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    void post_system(nlohmann::json data) {
        world->post_async({AsyncEvent::Source::System, std::move(data)});
    }
};

using Calls = std::vector<std::string>;

// Runs no step of its own: the one `initialise` call comes from the step 0 that the fixture has
// already run, and both words still hold their starting value because no consent report has
// arrived yet.
TEST(AdsTest, StartsWithUnknownWordsAndInitialisesTheService) {
    AdsWorld w;
    EXPECT_EQ(w.ads().status, "UNKNOWN");
    EXPECT_EQ(w.ads().type, "UNKNOWN");
    EXPECT_EQ(w.calls(), Calls{"initialise"});
}

// One path through the consent flow. `answers` replaces the scripted service's reply to the calls
// it names; where it is empty, the service's ordinary replies carry the flow on.
struct FlowCase {
    const char* name;
    int status;  // what the service says once consent info is updated
    std::vector<std::pair<Call, const char*>> answers;
    Calls calls;  // after initialise, until the flow rests
    bool non_personalised;
};

// Status and type are read after the consent update, even a failed one, and again once the form
// has been shown. Of the statuses 0 to 3 only 2 leads to the form. The three failures ask for
// non-personalised ads before the load, so that order is part of what is checked; "update failed"
// keeps status 2 to show that the failure alone skips the form.
const std::vector<FlowCase> kFlows{
    {"status 2 shows the form",
     2,
     {},
     {"consent_update(3)", "consent_status", "consent_type", "consent_form_load",
      "consent_form_show", "consent_status", "consent_type", "app_open_load(0)"},
     false},
    {"status 0 skips the form",
     0,
     {},
     {"consent_update(3)", "consent_status", "consent_type", "app_open_load(0)"},
     false},
    {"status 1 skips the form",
     1,
     {},
     {"consent_update(3)", "consent_status", "consent_type", "app_open_load(0)"},
     false},
    {"status 3 skips the form",
     3,
     {},
     {"consent_update(3)", "consent_status", "consent_type", "app_open_load(0)"},
     false},
    {"update failed",
     2,
     {{Call::ConsentUpdate, ad_report::kConsentUpdateFailed}},
     {"consent_update(3)", "consent_status", "consent_type", "set_non_personalised(true)",
      "app_open_load(0)"},
     true},
    {"form failed to load",
     2,
     {{Call::FormLoad, ad_report::kFormLoadFailed}},
     {"consent_update(3)", "consent_status", "consent_type", "consent_form_load",
      "set_non_personalised(true)", "app_open_load(0)"},
     true},
    {"form failed to show",
     2,
     {{Call::FormShow, ad_report::kFormShowFailed}},
     {"consent_update(3)", "consent_status", "consent_type", "consent_form_load",
      "consent_form_show", "set_non_personalised(true)", "app_open_load(0)"},
     true},
};

// Takes a fresh world for each case, since scripted answers and the non-personalised flag stay in
// the service. The status is set before the first `run`, because the flow reads it only after the
// consent update has reported.
TEST(AdsTest, EveryPathOfTheConsentFlowEndsLoadingTheAppOpenAd) {
    for (const FlowCase& c : kFlows) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.service().status = c.status;
        for (const auto& [call, report] : c.answers)
            w.service().answer(call, report);
        // Whatever the outcome of the load, the flow rests there.
        w.service().answer(Call::AppOpenLoad, ad_report::kAppOpenLoadFailed);
        EXPECT_EQ(w.calls_after([&] { w.run(20); }), c.calls);
        EXPECT_EQ(w.service().non_personalised, c.non_personalised);
    }
}

// Numbers 0 to 3 have a word for both status and type; others, such as 4, -1 and 99, leave the
// earlier word in place. The cases share one world and build on each other, so their order
// matters: {4, -1} expects the words that {2, 2} set.
TEST(AdsTest, WordsFollowTheNumbersAndNumbersOutsideTheTableLeaveThem) {
    struct Case {
        int status, type;
        const char *status_word, *type_word;
    };
    // Each refresh starts from the words the one before left.
    const std::vector<Case> cases{{2, 2, "REQUIRED", "PERSONALIZED"},
                                  {4, -1, "REQUIRED", "PERSONALIZED"},
                                  {3, 3, "OBTAINED", "DECLINED"},
                                  {1, 1, "NOT_REQUIRED", "NON_PERSONALIZED"},
                                  {-1, 99, "NOT_REQUIRED", "NON_PERSONALIZED"},
                                  {0, 0, "UNKNOWN", "UNKNOWN"}};
    AdsWorld w;
    w.service().answer(Call::ConsentUpdate, "");
    w.service().answer(Call::AppOpenLoad, "");
    w.run(5);
    for (const Case& c : cases) {
        w.service().status = c.status;
        w.service().type = c.type;
        // A failed update re-reads both numbers without going on to the form, which a successful
        // one would open for the first case's status 2.
        w.service().report(ad_report::kConsentUpdateFailed);  // refreshes, whatever the status
        w.run(2);
        EXPECT_EQ(w.ads().status, c.status_word) << c.status;
        EXPECT_EQ(w.ads().type, c.type_word) << c.type;
    }
}

// Only the end of a showing, good or failed, asks for another ad. A failed load must not, or a
// service that keeps failing would be asked again without end.
TEST(AdsTest, AShowingOfTheAppOpenAdReloadsAndOtherReportsDoNothing) {
    const std::vector<std::pair<const char*, Calls>> cases{
        {ad_report::kAppOpenShown, {"app_open_load(0)"}},
        {ad_report::kAppOpenShowFailed, {"app_open_load(0)"}},
        {ad_report::kAppOpenLoaded, {}},
        {ad_report::kAppOpenLoadFailed, {}},
        {ad_report::kAppOpenDismissed, {}},
        {"something_new", {}},
    };
    AdsWorld w;
    w.service().answer(Call::AppOpenLoad, "");
    // Lets the start-up flow finish first, so that the calls counted below come from the reports
    // alone.
    w.run(10);
    for (const auto& [report, expected] : cases)
        EXPECT_EQ(w.calls_after([&] {
            w.service().report(report);
            w.run(3);
        }),
                  expected)
            << report;
}

// Covers the shapes a report can take without a usable type: an empty object, another key, a type
// that is a number, and an array instead of an object. The last two would make a careless JSON
// lookup throw, so getting through the steps is part of the test.
TEST(AdsTest, ReportsWithoutATypeAreIgnored) {
    AdsWorld w;
    w.service().answer(Call::Initialise, "");
    w.run(2);
    for (const nlohmann::json& data :
         {nlohmann::json::object(), nlohmann::json{{"kind", "initialised"}},
          nlohmann::json{{"type", 1}}, nlohmann::json::array({"initialised"})}) {
        EXPECT_EQ(w.calls_after([&] {
            w.world->post_async({AsyncEvent::Source::Extension, data});
            w.run(3);
        }),
                  Calls{})
            << data.dump();
    }
}

// The resume first asks whether an ad is showing and stops there if so; otherwise it goes on to
// show one. Another system event, `onPause`, does not even ask.
TEST(AdsTest, AResumeShowsTheAppOpenAdUnlessOneIsShowing) {
    AdsWorld w;
    w.run(20);
    w.service().answer(Call::AppOpenShow, "");
    w.service().showing = true;
    EXPECT_EQ(w.calls_after([&] {
        w.post_system(resume_message().data);
        w.run(3);
    }),
              Calls{"ad_showing"});
    w.service().showing = false;
    // The expected list needs its own parentheses: braces do not shield commas from the
    // preprocessor, which would split the list into extra macro arguments.
    EXPECT_EQ(w.calls_after([&] {
        w.post_system(resume_message().data);
        w.run(3);
    }),
              (Calls{"ad_showing", "app_open_show"}));
    EXPECT_EQ(w.calls_after([&] {
        w.post_system({{"event_type", "onPause"}});
        w.run(3);
    }),
              Calls{});
}

// A report made in one step is handled in the next, which is why the calls are checked step by
// step. Step 1 handles the service's start and the resume; step 2 handles the consent update's
// report and the failed show's, hence two loads in a row.
TEST(AdsTest, AResumeBeforeAnyAdLoadedStillAsksAndAFailedShowReloads) {
    AdsWorld w;
    w.service().answer(Call::AppOpenLoad, "");  // the first load never answers
    w.service().answer(Call::AppOpenShow, ad_report::kAppOpenShowFailed);
    w.post_system(resume_message().data);  // in step 1, with the report that the service started
    EXPECT_EQ(w.calls_after([&] { w.run(1); }),
              (Calls{"consent_update(3)", "ad_showing", "app_open_show"}));
    // The flow loads the ad, and the failed show's reload follows at once.
    EXPECT_EQ(w.calls_after([&] { w.run(1); }),
              (Calls{"consent_status", "consent_type", "app_open_load(0)", "app_open_load(0)"}));
    // The failed show's reload comes on the very next step.
    w.service().answer(Call::AppOpenLoad, "");
    // Needs two steps: the resume asks and shows in the first, and the failure report brings the
    // reload in the second.
    EXPECT_EQ(w.calls_after([&] {
        w.post_system(resume_message().data);
        w.run(2);
    }),
              (Calls{"ad_showing", "app_open_show", "app_open_load(0)"}));
}

// Posts quotes, backslashes, control characters and nested values, then bytes that are not UTF-8.
// The third message comes from an extension, so it must leave no log line.
TEST(AdsTest, SystemMessagesAreLoggedAsValidJsonWhateverTheyHold) {
    AdsWorld w;
    const nlohmann::json data{{"event_type", "onPause"},
                              {"note", "say \"hi\" \\ back\\slash\n\t\r\x01\x1f end"},
                              {"nested", {{"list", {1, "two", nullptr}}}}};
    w.post_system(data);
    w.world->post_async({AsyncEvent::Source::System, {{"bad", std::string("\xff\xfe ok")}}});
    w.world->post_async({AsyncEvent::Source::Extension, {{"type", "not a system message"}}});
    w.run();
    std::vector<std::string> logged;
    std::istringstream lines(w.trace_lines());
    for (std::string line; std::getline(lines, line);) {
        // Throws on a line that is not valid JSON, which fails the test even for events other than
        // "log".
        const auto e = nlohmann::json::parse(line);
        if (e["event"] == "log") logged.push_back(e["text"]);
    }
    // An ASSERT, since the lines below index both entries. Two, not three, shows that the
    // extension message was left out.
    ASSERT_EQ(logged.size(), 2u);
    const std::string prefix = "system async: ";
    ASSERT_EQ(logged[0].rfind(prefix, 0), 0u);
    EXPECT_EQ(nlohmann::json::parse(logged[0].substr(prefix.size())), data);
    // Text that is not UTF-8 still makes a line that parses.
    const auto bad = nlohmann::json::parse(logged[1].substr(prefix.size()));
    // Checks only the readable tail, leaving open what stands in for the bad bytes.
    EXPECT_TRUE(bad["bad"].get<std::string>().ends_with(" ok"));
}

// Going back and forth between two rooms must neither lose the two ad entities nor add a second
// copy of either, which would double the calls. With the entities deactivated, a resume must still
// get through in one step.
TEST(AdsTest, TheyOutliveRoomChangesAndAPauseOfTheRoom) {
    AdsWorld w;
    w.service().answer(Call::AppOpenShow, "");
    for (const int room : {1, 2, 1, 2}) {
        w.world->goto_room(room);
        w.run(2);
        EXPECT_EQ(w.world->all("ads").size(), 1u) << room;
        EXPECT_EQ(w.world->all("ads_resume").size(), 1u) << room;
    }
    w.world->deactivate_all();  // as the pause does
    EXPECT_EQ(w.calls_after([&] {
        w.post_system(resume_message().data);
        w.run(1);
    }),
              (Calls{"ad_showing", "app_open_show"}));
}

}  // namespace
}  // namespace quenbalo::test
