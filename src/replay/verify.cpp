#include "replay/verify.hpp"

#include "replay/replay_run.hpp"

namespace quenbalo::replay {

namespace {
// Often enough to stop within milliseconds, rarely enough to cost nothing.
constexpr int kStepsBetweenGiveUps = 512;
}  // namespace

Verdict verify_replay(std::string_view text, const Assets& assets, const ReplayRun::Game& game,
                      const ReadLimits& limits, const std::function<bool()>& give_up) {
    Verdict v;
    auto replay = read_replay(text, limits);
    if (!replay) {
        v.why = replay.error();
        return v;
    }
    v.claimed = replay->outcome;
    auto run = ReplayRun::start(std::move(*replay), assets, game, {});
    if (!run) {
        v.why = run.error();
        return v;
    }
    NullCanvas canvas;
    // The lead-in and the day's own steps, which the reader has bounded.
    for (int n = 0; !(*run)->over(); ++n) {
        if (give_up && n % kStepsBetweenGiveUps == 0 && give_up()) {
            v.kind = Verdict::Kind::GaveUp;
            return v;
        }
        (*run)->step(canvas);
    }
    v.got = (*run)->outcome().value_or(Outcome{});
    v.differs = differing_figures(v.claimed, v.got);
    v.kind = v.differs.empty() ? Verdict::Kind::Equal : Verdict::Kind::Differs;
    return v;
}

std::string verdict_line(const Verdict& v) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    switch (v.kind) {
        case Verdict::Kind::Equal:
            j["verify"] = "equal";
            break;
        case Verdict::Kind::Differs:
            j["verify"] = "differs";
            j["differs"] = v.differs;
            j["claimed"] = outcome_json(v.claimed);
            break;
        case Verdict::Kind::Unreadable:
            j["verify"] = "unreadable";
            j["why"] = v.why;
            return j.dump();
        case Verdict::Kind::GaveUp:
            j["verify"] = "gave_up";
            return j.dump();
    }
    j["outcome"] = outcome_json(v.got);
    return j.dump();
}

}  // namespace quenbalo::replay
