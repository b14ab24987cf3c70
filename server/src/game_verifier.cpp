#include "game_verifier.hpp"

#include "app/game.hpp"
#include "platform/assets.hpp"
#include "replay/replay_text.hpp"
#include "replay/verify.hpp"

#include <nlohmann/json.hpp>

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
    const r::Verdict got =
        r::verify_replay(text, *assets_, quenbalo::game::whole_game(), {},
                         [deadline] { return std::chrono::steady_clock::now() > deadline; });
    Verdict v;
    switch (got.kind) {
        case r::Verdict::Kind::Unreadable:
            return unreadable(got.why);
        case r::Verdict::Kind::GaveUp:
            v.kind = Verdict::Kind::too_slow;
            return v;
        case r::Verdict::Kind::Equal:
            v.kind = Verdict::Kind::verified;
            break;
        case r::Verdict::Kind::Differs:
            v.kind = Verdict::Kind::differs;
            break;
    }
    // The reader took the header, so its first line is a JSON object of this build's version.
    const auto header = nlohmann::json::parse(text.substr(0, text.find('\n')), nullptr, false);
    const auto start = header.is_object() ? header.find("start") : header.end();
    if (start != header.end() && start->is_object()) v.start_hscore = start->value("hscore", 0LL);
    v.day = got.claimed.day;
    v.game_version = r::game_version();
    v.claimed = figures(got.claimed);
    v.replayed = figures(got.got);
    // A figure the board does not show can differ too; the verdict then names it.
    if (v.kind == Verdict::Kind::differs && v.replayed == v.claimed && !got.differs.empty())
        v.reason = "the replay states figures its day does not give: " + got.differs.front();
    return v;
}

std::string game_version() {
    return quenbalo::replay::game_version();
}

std::string default_asset_dir() {
    return quenbalo::default_asset_dir().string();
}

}  // namespace board
