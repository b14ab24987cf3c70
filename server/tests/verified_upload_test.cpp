// Real days played by the game, sent to a real board: what verifies is kept, what was tampered
// with is refused, and a whole run shows on the run board.
#include "board_process.hpp"
#include "played_days.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <sstream>

namespace board {
namespace {

constexpr const char* kClient = "00112233445566778899aabbccddeeff";

std::string upload(const std::string& replay, const std::string& client = kClient) {
    return nlohmann::json{{"player", "Ana"}, {"client", client}, {"replay", replay}}.dump();
}

// The replay with its header or its input lines changed by `edit`.
std::string edited(const std::string& replay,
                   const std::function<void(nlohmann::json&, std::vector<nlohmann::json>&)>& edit) {
    std::istringstream in(replay);
    std::string line;
    std::getline(in, line);
    nlohmann::json header = nlohmann::json::parse(line);
    std::vector<nlohmann::json> inputs;
    while (std::getline(in, line))
        if (!line.empty()) inputs.push_back(nlohmann::json::parse(line));
    edit(header, inputs);
    std::string out = header.dump() + "\n";
    for (const auto& i : inputs)
        out += i.dump() + "\n";
    return out;
}

// A board of its own on a fresh folder, a client of it, and a whole run's days to send.
class VerifiedUpload : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GE(days_.replays.size(), 20u);
        board_.emplace(std::vector<std::string>{"--data", dir_.string()});
        ASSERT_GT(board_->port(), 0);
        client_.emplace("127.0.0.1", board_->port());
        client_->set_read_timeout(120, 0);
    }
    void TearDown() override {
        client_.reset();
        board_.reset();
        std::filesystem::remove_all(dir_);
    }

    const PlayedDays& days_ = whole_run();
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("board-verified-" + std::to_string(std::random_device{}()));
    std::optional<BoardProcess> board_;
    std::optional<httplib::Client> client_;
};

TEST_F(VerifiedUpload, KeepsWhatPlaysAgainAndRefusesEveryForgery) {
    const PlayedDays& days = days_;
    httplib::Client& client = *client_;
    const std::string& day1 = days.replays.front();

    const auto kept = client.Post("/v1/replays", upload(day1), "application/json");
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->status, 201) << kept->body;
    const auto answer = nlohmann::json::parse(kept->body);
    EXPECT_EQ(answer["day"], 1);
    EXPECT_EQ(answer["rank"], 1);
    const long long score = answer["score"];

    const struct {
        const char* what;
        std::string replay;
        const char* says;
    } forgeries[] = {
        {"a raised score",
         edited(day1,
                [](auto& h, auto&) {
                    h["outcome"]["score"] = h["outcome"]["score"].template get<int>() + 10;
                }),
         "score"},
        {"inputs dropped", edited(day1, [](auto&, auto& in) { in.resize(10); }), "score"},
        {"taps moved",
         edited(day1,
                [](auto&, auto& in) {
                    for (auto& i : in)
                        if (i.contains("tap"))
                            i["tap"][0] = i["tap"][0].template get<double>() + 300;
                }),
         "score"},
        {"another version", edited(day1, [](auto& h, auto&) { h["game"] = "0.0.9"; }), "version"},
        {"day 1 claiming day 2",
         edited(day1,
                [](auto& h, auto&) {
                    h["day"] = 2;
                    h["outcome"]["day"] = 2;
                }),
         ""},
    };
    for (const auto& f : forgeries) {
        const auto r = client.Post("/v1/replays", upload(f.replay), "application/json");
        ASSERT_TRUE(r) << f.what;
        EXPECT_EQ(r->status, 422) << f.what << ": " << r->body;
        EXPECT_NE(r->body.find(f.says), std::string::npos) << f.what << ": " << r->body;
    }
    const auto again = client.Post("/v1/replays", upload(day1), "application/json");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200) << "the same replay is not counted twice";

    const auto board1 = client.Get("/v1/boards/day/1");
    ASSERT_TRUE(board1);
    const auto scores = nlohmann::json::parse(board1->body)["scores"];
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]["score"], score);
}

TEST_F(VerifiedUpload, AWholeRunShowsOnlyWhenEveryDayChains) {
    const PlayedDays& days = days_;
    httplib::Client& client = *client_;
    const auto runs = [&] {
        const auto r = client.Get("/v1/boards/run");
        return r ? nlohmann::json::parse(r->body)["runs"] : nlohmann::json();
    };
    // Every day but the 13th: no run yet.
    for (std::size_t i = 0; i < days.replays.size(); ++i) {
        if (i == 12) continue;
        const auto r = client.Post("/v1/replays", upload(days.replays[i]), "application/json");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 201) << "day " << i + 1 << ": " << r->body;
    }
    EXPECT_TRUE(runs().empty()) << runs();
    const auto last = client.Post("/v1/replays", upload(days.replays[12]), "application/json");
    ASSERT_TRUE(last);
    ASSERT_EQ(last->status, 201) << last->body;
    const auto board_runs = runs();
    ASSERT_EQ(board_runs.size(), 1u) << board_runs;
    EXPECT_EQ(board_runs[0]["name"], "Ana");
    EXPECT_GT(board_runs[0]["total"].get<long long>(), 0);
}

}  // namespace
}  // namespace board
