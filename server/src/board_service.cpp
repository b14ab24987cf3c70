#include "board_service.hpp"

#include "content_hash.hpp"
#include "run_board.hpp"
#include "submission.hpp"

#include <charconv>
#include <ctime>
#include <exception>
#include <optional>

namespace board {

namespace {

constexpr int kDefaultLimit = 10;
constexpr int kMostLimit = 100;

Reply problem(int status, std::string why) {
    return {status, {{"error", std::move(why)}}, 0};
}

std::optional<int> whole(std::string_view text, int lo, int hi) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

std::optional<int> limit_of(std::string_view text) {
    return text.empty() ? std::optional<int>(kDefaultLimit) : whole(text, 1, kMostLimit);
}

// The first figure that differs, named as the replay names it.
nlohmann::json difference(const Verdict& v) {
    const struct {
        const char* name;
        long long claimed, replayed;
    } figures[] = {
        {"score", v.claimed.score, v.replayed.score},
        {"goal", v.claimed.goal, v.replayed.goal},
        {"won", v.claimed.won, v.replayed.won},
        {"served", v.claimed.served, v.replayed.served},
        {"served_wrong", v.claimed.served_wrong, v.replayed.served_wrong},
        {"left_unserved", v.claimed.left_unserved, v.replayed.left_unserved},
    };
    for (const auto& f : figures) {
        if (f.claimed != f.replayed)
            return {{"error", "the replay does not give the outcome it states"},
                    {"figure", f.name},
                    {"claimed", f.claimed},
                    {"replayed", f.replayed}};
    }
    return {{"error", v.reason.empty() ? "the replay does not verify" : v.reason}};
}

}  // namespace

std::string utc_date(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char out[16];
    std::strftime(out, sizeof out, "%Y-%m-%d", &tm);
    return out;
}

BoardService::BoardService(Store& store, VerifyPool& pool, RateLimit& limit,
                           std::string game_version, Now now)
    : store_(store),
      pool_(pool),
      limit_(limit),
      game_version_(std::move(game_version)),
      now_(std::move(now)) {}

Reply BoardService::submit(std::string_view body, const std::string& address) {
    SubmissionOrError read = read_submission(body);
    if (!read.submission) return problem(400, read.error);
    Submission& s = *read.submission;
    if (!limit_.take("client " + s.client) || !limit_.take("address " + address)) {
        Reply r = problem(429, "too many uploads from this client; try again later");
        r.retry_after = 60;
        return r;
    }
    auto answer = pool_.submit(s.replay);
    if (!answer) {
        Reply r = problem(503, "the board is busy verifying; try again shortly");
        r.retry_after = 5;
        return r;
    }
    Verdict v;
    try {
        v = answer->get();
    } catch (const std::exception&) {
        return problem(503, "the board is shutting down; try again shortly");
    }
    switch (v.kind) {
        case Verdict::Kind::unreadable:
            return problem(422, "the replay cannot be read: " + v.reason);
        case Verdict::Kind::too_slow:
            return problem(422, "the replay took too long to verify");
        case Verdict::Kind::differs:
            return {422, difference(v), 0};
        case Verdict::Kind::verified:
            break;
    }
    if (v.game_version != game_version_)
        return problem(422, "the replay is of game version " + v.game_version +
                                ", the board's is " + game_version_);
    const ScoreRow row{
        content_hash(s.replay), s.client, s.player, v.day, v.start_hscore, v.replayed,
        v.game_version,         now_(),   s.replay};
    AddResult added;
    try {
        added = store_.add(row);
    } catch (const std::exception&) {
        return problem(503, "the board cannot store scores right now; try again shortly");
    }
    Reply r{added.duplicate ? 200 : 201,
            {{"day", v.day}, {"score", v.replayed.score}, {"rank", added.rank}},
            0};
    if (added.duplicate) r.body["duplicate"] = true;
    return r;
}

Reply BoardService::day_board(std::string_view day_text, std::string_view limit_text) {
    const auto day = whole(day_text, 1, kRunDays);
    if (!day) return problem(400, "the day is a whole number from 1 to 20");
    const auto limit = limit_of(limit_text);
    if (!limit) return problem(400, "limit is a whole number from 1 to 100");
    try {
        nlohmann::json scores = nlohmann::json::array();
        for (const BoardEntry& e : store_.day_board(*day, *limit))
            scores.push_back(
                {{"name", e.player}, {"score", e.score}, {"date", utc_date(e.created_at)}});
        return {200, {{"day", *day}, {"scores", std::move(scores)}}, 0};
    } catch (const std::exception&) {
        return problem(503, "the board cannot be read right now");
    }
}

Reply BoardService::run_board(std::string_view limit_text) {
    const auto limit = limit_of(limit_text);
    if (!limit) return problem(400, "limit is a whole number from 1 to 100");
    try {
        nlohmann::json runs = nlohmann::json::array();
        for (const RunEntry& e : best_runs(store_.won_days(), *limit))
            runs.push_back(
                {{"name", e.player}, {"total", e.total}, {"date", utc_date(e.finished_at)}});
        return {200, {{"runs", std::move(runs)}}, 0};
    } catch (const std::exception&) {
        return problem(503, "the board cannot be read right now");
    }
}

Reply BoardService::health() {
    if (!store_.healthy()) return problem(503, "the database does not answer");
    return {200, {{"status", "ok"}, {"version", game_version_}}, 0};
}

}  // namespace board
