#include "game_verifier.hpp"

#include "app/game.hpp"
#include "platform/assets.hpp"
#include "platform/canvas.hpp"
#include "replay/replay_run.hpp"
#include "replay/replay_text.hpp"

#include <stdexcept>

namespace board {

namespace {

DayOutcome figures(const quenbalo::replay::Outcome& o) {
    return {o.score, o.goal, o.won, o.served, o.served_wrong, o.left_unserved};
}

Verdict unreadable(std::string why) {
    Verdict v;
    v.reason = std::move(why);
    return v;
}

// The deadline is looked at every this many steps: often enough to stop within a few
// milliseconds, rarely enough to cost nothing.
constexpr int kStepsBetweenClockReads = 512;

}  // namespace

GameVerifier::GameVerifier(const std::string& asset_dir) {
    auto loaded = quenbalo::load_assets(asset_dir);
    if (!loaded) throw std::runtime_error("cannot read the game's data: " + loaded.error());
    assets_ = std::make_shared<const quenbalo::Assets>(std::move(*loaded));
}

GameVerifier::~GameVerifier() = default;

Verdict GameVerifier::operator()(const std::string& text,
                                 std::chrono::steady_clock::time_point deadline) const {
    namespace r = quenbalo::replay;
    auto replay = r::read_replay(text);
    if (!replay) return unreadable(replay.error());
    Verdict v;
    v.day = replay->day;
    v.game_version = replay->game;
    v.start_hscore = replay->start.value("hscore", 0LL);
    v.claimed = figures(replay->outcome);
    const auto claimed_day = replay->outcome.day;
    auto run = r::ReplayRun::start(std::move(*replay), *assets_, quenbalo::game::whole_game(), {});
    if (!run) return unreadable(run.error());
    quenbalo::NullCanvas canvas;
    for (int n = 0; !(*run)->over(); ++n) {
        if (n % kStepsBetweenClockReads == 0 && std::chrono::steady_clock::now() > deadline) {
            v.kind = Verdict::Kind::too_slow;
            return v;
        }
        (*run)->step(canvas);
    }
    const auto got = (*run)->outcome();
    if (!got) return unreadable("the day never reached its end");
    v.replayed = figures(*got);
    const bool same = v.replayed == v.claimed && got->day == claimed_day &&
                      r::differing_figures(got.value(), (*run)->replay().outcome).empty();
    v.kind = same ? Verdict::Kind::verified : Verdict::Kind::differs;
    if (!same && v.replayed == v.claimed)
        v.reason = "the replay states figures its day does not give: " +
                   r::differing_figures(got.value(), (*run)->replay().outcome).front();
    return v;
}

std::string game_version() {
    return quenbalo::replay::game_version();
}

std::string default_asset_dir() {
    return quenbalo::default_asset_dir().string();
}

}  // namespace board
