// What the senders of the window and the page keep of the board: which days go, which went,
// and what the board's answers say, however they are worded.
#include "sharing/board_ledger.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "support/temp_dir.hpp"

namespace quenbalo::board {
namespace {

using Heard = BoardLedger::Heard;

class BoardLedgerTest : public ::testing::Test {
  protected:
    void put(const std::string& name, const std::string& text = "{}\n") const {
        std::ofstream(dir_.path() / name) << text;
    }
    test::TempDir dir_;
};

TEST_F(BoardLedgerTest, KeptDaysGoOnceInOrderAndTheListForgetsDaysNoLongerKept) {
    put("day-02.jsonl");
    put("day-01.jsonl");
    put("day-03.jsonl");
    put("notes.txt");
    put("day-04.jsonl.tmp");
    {
        BoardLedger ledger(dir_.path());
        EXPECT_EQ(ledger.unsent(),
                  (std::vector<std::string>{"day-01.jsonl", "day-02.jsonl", "day-03.jsonl"}));
        EXPECT_EQ(ledger.take_upload("day-01.jsonl", 201, R"({"day":1,"score":50,"rank":1})"),
                  Heard::Taken);
        EXPECT_EQ(ledger.take_upload("day-02.jsonl", 0, ""), Heard::TryLater);
        EXPECT_EQ(ledger.unsent(), (std::vector<std::string>{"day-02.jsonl", "day-03.jsonl"}));
    }
    // The next start remembers; a day since removed leaves the list at its next write.
    std::filesystem::remove(dir_.path() / "day-01.jsonl");
    BoardLedger again(dir_.path());
    EXPECT_EQ(again.unsent(), (std::vector<std::string>{"day-02.jsonl", "day-03.jsonl"}));
    again.set_aside("day-03.jsonl");
    std::ifstream list(dir_.path() / "board_sent");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(list), {}), "day-03.jsonl\n");
}

TEST_F(BoardLedgerTest, AnswersToAnUploadHoweverWorded) {
    struct Case {
        int status;
        const char* body;
        Heard heard;
        int sent, rank, last_day;  // the news after it, of day 3
    };
    const Case cases[] = {
        {201, R"({"day":3,"score":900,"rank":4})", Heard::Taken, 1, 4, 3},
        {200, R"({"day":3,"score":900,"rank":2,"duplicate":true})", Heard::Taken, 1, 2, 3},
        {422, R"({"error":"the replay's score is not what playing it gives"})", Heard::Refused, 0,
         0, 0},
        {400, "", Heard::Refused, 0, 0, 0},
        {0, "", Heard::TryLater, 0, 0, 0},
        {429, R"({"error":"too many"})", Heard::TryLater, 0, 0, 0},
        {503, "", Heard::TryLater, 0, 0, 0},
        // A board that answers oddly is taken at its status, never trusted further.
        {201, "not json", Heard::Taken, 1, 0, 0},
        {201, R"({"day":"3","rank":"first"})", Heard::Taken, 1, 0, 0},
        {201, R"({"day":3,"rank":"first"})", Heard::Taken, 1, 0, 3},
        {201, R"({"day":25,"rank":1})", Heard::Taken, 1, 0, 0},
        {201, R"([3, 1])", Heard::Taken, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        put("day.jsonl");
        BoardLedger ledger(dir_.path());
        EXPECT_EQ(ledger.take_upload("day.jsonl", c.status, c.body), c.heard);
        EXPECT_EQ(ledger.news().sent, c.sent);
        EXPECT_EQ(ledger.news().rank[2], c.rank);
        EXPECT_EQ(ledger.news().last_day, c.last_day);
        EXPECT_EQ(ledger.unsent().empty(), c.heard != Heard::TryLater);
        std::filesystem::remove(dir_.path() / "board_sent");
    }
}

TEST_F(BoardLedgerTest, TheDaysBestIsReadFromTheBoardAndKeptForTheNextStart) {
    put("day.jsonl");
    {
        BoardLedger ledger(dir_.path());
        ledger.take_upload("day.jsonl", 201, R"({"day":2,"score":300,"rank":7})");
        EXPECT_EQ(ledger.ranked_days(), std::vector<int>{2});
        EXPECT_EQ(BoardLedger::best_path(2), "/v1/boards/day/2?limit=1");
        EXPECT_TRUE(ledger.take_best(2, 200, R"({"day":2,"scores":[{"name":"Ana","score":950}]})"));
        // Odd answers change nothing; one the board could not give stops the asking.
        for (const char* odd : {R"({"scores":[]})", R"({"scores":"many"})", R"({"scores":[7]})",
                                R"({"scores":[{"score":"lots"}]})", "[]", "}{"})
            EXPECT_TRUE(ledger.take_best(2, 200, odd)) << odd;
        EXPECT_FALSE(ledger.take_best(2, 503, ""));
        EXPECT_FALSE(ledger.take_best(2, 0, ""));
        EXPECT_EQ(ledger.news().online_best[1], 950);
        ledger.end_pass(1);
        EXPECT_EQ(ledger.news().waiting, 1);
    }
    BoardLedger again(dir_.path());
    EXPECT_EQ(again.news().rank[1], 7);
    EXPECT_EQ(again.news().online_best[1], 950);
    EXPECT_EQ(again.news().last_day, 2);
}

TEST_F(BoardLedgerTest, ADamagedNoteOfTheBoardsAnswersReadsAsNothingKnown) {
    for (const char* note : {"{\"rank\": [", R"({"rank":["a",-5,3],"last_day":99})",
                             R"({"rank":7,"online_best":{"1":2},"last_day":"2"})"}) {
        SCOPED_TRACE(note);
        put("board_news.json", note);
        const BoardNews news = BoardLedger(dir_.path()).news();
        EXPECT_EQ(news.rank[0] + news.rank[1], 0);
        EXPECT_EQ(news.online_best[0], 0);
        EXPECT_EQ(news.last_day, 0);
    }
    put("board_news.json", R"({"rank":["a",-5,3]})");
    EXPECT_EQ(BoardLedger(dir_.path()).news().rank[2], 3);
}

TEST_F(BoardLedgerTest, TheUploadCarriesTheNameTheIdAndTheDayAsKept) {
    const std::string text = "{\"v\":1}\n{\"step\":3,\"tap\":[1,2]}\n";
    const auto body =
        nlohmann::json::parse(BoardLedger::upload_body({"Ana Lu", std::string(32, 'a')}, text));
    EXPECT_EQ(body["player"], "Ana Lu");
    EXPECT_EQ(body["client"], std::string(32, 'a'));
    EXPECT_EQ(body["replay"], text);
    EXPECT_EQ(body.size(), 3u);
}

}  // namespace
}  // namespace quenbalo::board
