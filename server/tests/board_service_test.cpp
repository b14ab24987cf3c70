// The answers of the board, with a stand-in for the replaying so each verdict can be chosen.
#include "board_service.hpp"
#include "store_fixture.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace board {
namespace {

constexpr const char* kClient = "0123456789abcdef0123456789abcdef";

std::string body(const std::string& replay, const std::string& client = kClient) {
    return nlohmann::json{{"player", "Ana"}, {"client", client}, {"replay", replay}}.dump();
}

// "win N" verifies as a won day 1 scoring N; "lie" states 900 where playing gives 400.
Verdict stand_in(const std::string& replay, std::chrono::steady_clock::time_point) {
    Verdict v;
    v.day = 1;
    v.game_version = "0.1.0";
    if (replay.rfind("win ", 0) == 0) {
        v.kind = Verdict::Kind::verified;
        v.replayed.score = std::stoll(replay.substr(4));
        v.replayed.won = true;
        v.claimed = v.replayed;
    } else if (replay == "lie") {
        v.kind = Verdict::Kind::differs;
        v.claimed.score = 900;
        v.replayed.score = 400;
    } else if (replay == "old") {
        v.kind = Verdict::Kind::verified;
        v.game_version = "0.0.9";
    } else {
        v.reason = "line 1 is not JSON";
    }
    return v;
}

class BoardServiceTest : public StoreFixture {
  protected:
    VerifyPool pool_{stand_in, 2, 8, std::chrono::milliseconds(1000)};
    RateLimit limit_{0.001, 7};  // seven uploads, then no more within a test
    std::unique_ptr<BoardService> service_;
    void SetUp() override {
        StoreFixture::SetUp();
        if (IsSkipped()) return;
        service_ = std::make_unique<BoardService>(*store_, pool_, limit_, "0.1.0",
                                                  [] { return 1767225600LL; });
    }
};

TEST_P(BoardServiceTest, AnswersEachKindOfUpload) {
    const struct {
        std::string body;
        int status;
        const char* says;
    } cases[] = {
        {"{", 400, "not a JSON object"},
        {body("win 300"), 201, ""},
        {body("win 300"), 200, ""},  // the same replay again: not counted twice
        {body("lie"), 422, "score"},
        {body("old"), 422, "0.0.9"},
        {body("garbage"), 422, "cannot be read"},
    };
    for (const auto& c : cases) {
        const Reply r = service_->submit(c.body, "127.0.0.1");
        EXPECT_EQ(r.status, c.status) << c.body;
        EXPECT_NE(r.body.dump().find(c.says), std::string::npos) << r.body.dump();
    }
    const Reply lie = service_->submit(body("lie"), "127.0.0.1");
    EXPECT_EQ(lie.body["claimed"], 900);
    EXPECT_EQ(lie.body["replayed"], 400);

    const Reply board = service_->day_board("1", "");
    ASSERT_EQ(board.body["scores"].size(), 1u);
    EXPECT_EQ(board.body["scores"][0]["name"], "Ana");
    EXPECT_EQ(board.body["scores"][0]["date"], "2026-01-01");
    for (const char* day : {"0", "21", "x", "1x", ""})
        EXPECT_EQ(service_->day_board(day, "").status, 400) << day;
    EXPECT_EQ(service_->day_board("1", "0").status, 400);
    EXPECT_EQ(service_->run_board("").status, 200);
    EXPECT_EQ(service_->health().status, 200);
}

TEST_P(BoardServiceTest, AClientPastItsRateIsToldToWait) {
    int refused = 0;
    for (int i = 0; i < 8; ++i) {
        const Reply r = service_->submit(body("win " + std::to_string(i)), "10.0.0.1");
        if (r.status == 429) {
            ++refused;
            EXPECT_GT(r.retry_after, 0);
        }
    }
    EXPECT_EQ(refused, 1);
    std::string other(kClient);
    other[0] = 'f';
    EXPECT_EQ(service_->submit(body("win 9", other), "10.0.0.1").status, 429)
        << "a fresh client id from the same address is still limited";
}

INSTANTIATE_TEST_SUITE_P(Databases, BoardServiceTest, ::testing::Values("sqlite", "postgresql"));

TEST(VerifyPool, AFullQueueRefusesAtOnce) {
    std::latch release(1);
    std::atomic<int> started{0};
    VerifyPool pool(
        [&](const std::string&, auto) {
            ++started;
            release.wait();
            return Verdict{};
        },
        1, 2, std::chrono::milliseconds(1000));
    auto first = pool.submit("a");  // taken by the one worker
    while (started.load() == 0)
        std::this_thread::yield();
    auto second = pool.submit("b");
    auto third = pool.submit("c");
    EXPECT_TRUE(first && second && third);
    EXPECT_FALSE(pool.submit("d")) << "two wait already";
    release.count_down();
    first->get();
    second->get();
    third->get();
}

}  // namespace
}  // namespace board
