// The game itself, headless, sending what it played to a board of the test's own.
#include "board/share_names.hpp"
#include "board_process.hpp"
#include "played_days.hpp"
#include "player_name.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace board {
namespace {

class GameShares : public ::testing::Test {
  protected:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("board-game-" + std::to_string(std::random_device{}()));
    void SetUp() override { std::filesystem::create_directories(dir_ / "save"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One day of the self-playing player with the board at `port`.
    int play_a_day(int port) {
        const std::string cmd = std::string("\"") + QUENBALO_BINARY +
                                "\" --headless --autoplay --seed 3 --steps 8200 --save-dir \"" +
                                (dir_ / "save").string() +
                                "\" --board http://127.0.0.1:" + std::to_string(port) +
                                " >/dev/null 2>&1";
        return std::system(cmd.c_str());
    }
    nlohmann::json day_one(int port) {
        httplib::Client client("127.0.0.1", port);
        const auto r = client.Get("/v1/boards/day/1");
        return r ? nlohmann::json::parse(r->body)["scores"] : nlohmann::json();
    }
};

TEST_F(GameShares, NothingIsSentBeforeThePlayerSharesThenTheDayIsOnTheBoard) {
    BoardProcess board({"--data", (dir_ / "board").string()});
    ASSERT_GT(board.port(), 0);
    ASSERT_EQ(play_a_day(board.port()), 0);
    EXPECT_TRUE(day_one(board.port()).empty()) << "sharing is off until the player switches it on";

    std::filesystem::remove_all(dir_ / "save");
    std::filesystem::create_directories(dir_ / "save");
    std::ofstream(dir_ / "save" / "quenbalo.ini")
        << "[extra]\nboard_share=1\nboard_name=1234\nboard_id_0=11\nboard_id_1=22\n"
           "board_id_2=33\nboard_id_3=44\n";
    ASSERT_EQ(play_a_day(board.port()), 0);
    const auto scores = day_one(board.port());
    ASSERT_EQ(scores.size(), 1u) << scores;
    EXPECT_EQ(scores[0]["name"], quenbalo::board::name_text(1233));
    EXPECT_GT(scores[0]["score"].get<int>(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save" / "replays" / "board_sent"));
}

TEST(ShareNames, EveryNameThePlayerCanPickIsOneTheBoardTakes) {
    for (int code = 0; code < quenbalo::board::kNameCodes; ++code) {
        const std::string name = quenbalo::board::name_text(code);
        ASSERT_EQ(name_problem(name), "") << name;
    }
}

}  // namespace
}  // namespace board
