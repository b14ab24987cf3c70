// What the board takes from a client before it spends any time replaying.
#include "player_name.hpp"
#include "rate_limit.hpp"
#include "submission.hpp"

#include <gtest/gtest.h>

namespace board {
namespace {

TEST(PlayerName, TakesOnlyShortPlainNames) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"Ana", true},           {"waitress_99", true},
        {"Mary-Jo Smith", true}, {"16 characters ok", true},
        {"Al", false},           {"seventeen chars!!", false},
        {"bad;name", false},     {"caf\xc3\xa9", false},
        {" lead", false},        {"trail ", false},
        {"---", false},          {"AdMiN", false},
        {"a d-m_i n", false},    {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name_problem(c.name).empty(), c.ok) << c.name;
}

TEST(Submission, RefusesEveryMalformedBody) {
    const std::string client = "0123456789abcdefABCDEF0123456789";
    const char* bad[] = {
        "",
        "not json",
        "[1,2]",
        R"({"player":"Ana","client":"0123456789abcdefABCDEF0123456789"})",
        R"({"player":7,"client":"0123456789abcdefABCDEF0123456789","replay":"x"})",
        R"({"player":"Ana","client":"0123456789abcdef","replay":"x"})",
        R"({"player":"Ana","client":"0123456789abcdefABCDEF012345678g","replay":"x"})",
        R"({"player":"Ana","client":"0123456789abcdefABCDEF0123456789","replay":""})",
        R"({"player":"x","client":"0123456789abcdefABCDEF0123456789","replay":"x"})",
    };
    for (const char* body : bad) {
        const auto read = read_submission(body);
        EXPECT_FALSE(read.submission) << body;
        EXPECT_FALSE(read.error.empty()) << body;
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
    const auto good =
        read_submission(R"({"player":"Ana","client":")" + client + R"(","replay":"line"})");
    ASSERT_TRUE(good.submission);
    EXPECT_EQ(good.submission->replay, "line");
}

TEST(RateLimit, ABurstThenTheSteadyRateForEachClientApart) {
    RateLimit limit(60, 3);  // one a second after a burst of three
    const auto t0 = RateLimit::Clock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limit.take("a", t0));
    EXPECT_FALSE(limit.take("a", t0));
    EXPECT_TRUE(limit.take("b", t0)) << "another client has a bucket of its own";
    EXPECT_FALSE(limit.take("a", t0 + std::chrono::milliseconds(900)));
    EXPECT_TRUE(limit.take("a", t0 + std::chrono::milliseconds(1900)));
    EXPECT_TRUE(limit.take("a", t0 + std::chrono::hours(2)));
    EXPECT_TRUE(limit.take("a", t0 + std::chrono::hours(2)));
}

}  // namespace
}  // namespace board
