#include "replay/replay_text.hpp"

#include <limits>

#include "replay/day_start.hpp"

namespace quenbalo::replay {
namespace {

using nlohmann::ordered_json;

constexpr std::size_t kMostTextBytes = 16 * 1024 * 1024;
constexpr std::size_t kMostInputs = 200000;
// A source brought back by drawing past its seed: more than a whole run ever
// draws would only make a reader wait.
constexpr std::uint64_t kMostDraws = 50'000'000;
// Taps land in the room, or off its edge on something sliding in or out (the
// self-playing player taps a panel's centre wherever it is): within one room's
// size around it. Farther out, nothing a day holds is ever there.
constexpr double kRoomWidth = 854, kRoomHeight = 480;
constexpr double kMostLeft = -kRoomWidth, kMostRight = 2 * kRoomWidth;
constexpr double kMostUp = -kRoomHeight, kMostDown = 2 * kRoomHeight;

template <class F>
void each_figure(Outcome& o, F&& f) {
    f("day", o.day);
    f("score", o.score);
    f("goal", o.goal);
    f("won", o.won);
    f("served", o.served);
    f("served_wrong", o.served_wrong);
    f("left_unserved", o.left_unserved);
    f("drinks", o.drinks);
    f("portions", o.portions);
    f("steps", o.steps);
}

bool whole(const ordered_json& j, std::int64_t lo, std::int64_t hi) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= lo && v <= hi;
}

const ordered_json* field(const ordered_json& o, const char* name) {
    const auto it = o.find(name);
    return it == o.end() ? nullptr : &*it;
}

using R = Result<Replay>;

R read_header(const ordered_json& h, const ReadLimits& limits) {
    if (!h.is_object()) return R::failure("the first line is not a header object");
    Replay r;
    const auto* version = field(h, "version");
    if (version == nullptr || !whole(*version, 0, std::numeric_limits<int>::max()))
        return R::failure("the header has no version");
    if (version->get<int>() != kFormatVersion)
        return R::failure("unknown replay version " + std::to_string(version->get<int>()));
    const auto* game = field(h, "game");
    if (game == nullptr || !game->is_string())
        return R::failure("the header names no game version");
    r.game = game->get<std::string>();
    const std::string wanted = limits.game.empty() ? game_version() : limits.game;
    if (r.game != wanted)
        return R::failure("played by version " + game->dump() + " of the game, this is " + wanted);
    const auto* day = field(h, "day");
    if (day == nullptr || !whole(*day, 1, 20)) return R::failure("the header's day is not 1 to 20");
    r.day = day->get<int>();
    const auto* start = field(h, "start");
    if (start == nullptr) return R::failure("the header has no start");
    if (const auto wrong = check_start(*start)) return R::failure(*wrong);
    if ((*start)["nivel"].get<int>() != r.day)
        return R::failure("the start's day is not the header's");
    r.start = *start;
    const auto* random = field(h, "random");
    const auto* seed = random != nullptr && random->is_object() ? field(*random, "seed") : nullptr;
    const auto* draws =
        random != nullptr && random->is_object() ? field(*random, "draws") : nullptr;
    if (seed == nullptr || draws == nullptr || !seed->is_number_unsigned() ||
        !draws->is_number_unsigned())
        return R::failure("the header's random source is not a seed and a count of draws");
    if (!whole(*draws, 0, static_cast<std::int64_t>(kMostDraws)))
        return R::failure("the header's random source has drawn more than a run draws");
    r.random = {seed->get<std::uint64_t>(), draws->get<std::uint64_t>()};
    const auto* outcome = field(h, "outcome");
    if (outcome == nullptr || !outcome->is_object()) return R::failure("the header has no outcome");
    std::optional<std::string> wrong;
    each_figure(r.outcome, [&](const char* name, auto& value) {
        if (wrong) return;
        const auto* v = field(*outcome, name);
        using T = std::decay_t<decltype(value)>;
        const bool ok =
            v != nullptr && (std::is_same_v<T, bool> ? v->is_boolean()
                                                     : whole(*v, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
        if (!ok)
            wrong = std::string("the outcome's ") + name + " is missing or not of its kind";
        else
            v->get_to(value);
    });
    if (wrong) return R::failure(*wrong);
    const auto* steps = field(h, "room_steps");
    if (steps == nullptr || !whole(*steps, 1, std::numeric_limits<std::int64_t>::max()))
        return R::failure("the header has no room_steps");
    r.room_steps = steps->get<std::int64_t>();
    if (r.room_steps > limits.most_steps)
        return R::failure("the day runs " + std::to_string(r.room_steps) +
                          " steps, more than a day can have (" + std::to_string(limits.most_steps) +
                          ")");
    return r;
}

std::optional<std::string> read_input(const ordered_json& line, const Replay& r, Input& in) {
    if (!line.is_object()) return "is not an object";
    const auto* step = field(line, "room_step");
    if (step == nullptr || !whole(*step, 0, std::numeric_limits<std::int64_t>::max()))
        return "has no room_step";
    in.room_step = step->get<std::int64_t>();
    if (!r.inputs.empty() && in.room_step < r.inputs.back().room_step)
        return "comes before the input above it";
    if (in.room_step >= r.room_steps) return "comes after the day's last step";
    if (line.size() != 2) return "is not one input";
    if (const auto* tap = field(line, "tap")) {
        if (!tap->is_array() || tap->size() != 2 || !(*tap)[0].is_number() ||
            !(*tap)[1].is_number())
            return "has a tap that is not [x, y]";
        in.kind = Input::Kind::Tap;
        in.x = (*tap)[0].get<double>();
        in.y = (*tap)[1].get<double>();
        if (!(in.x >= kMostLeft && in.x <= kMostRight && in.y >= kMostUp && in.y <= kMostDown))
            return "taps outside the room";
        return std::nullopt;
    }
    const auto flag = [&](const char* name) {
        const auto* v = field(line, name);
        return v != nullptr && v->is_boolean() && v->get<bool>();
    };
    if (flag("back")) {
        in.kind = Input::Kind::Back;
    } else if (flag("resume")) {
        in.kind = Input::Kind::Resume;
    } else {
        return "is not a tap, back or resume";
    }
    return std::nullopt;
}

}  // namespace

std::string game_version() {
    return QUENBALO_VERSION;
}

ordered_json outcome_json(const Outcome& outcome) {
    ordered_json j = ordered_json::object();
    Outcome copy = outcome;
    each_figure(copy, [&](const char* name, const auto& value) { j[name] = value; });
    return j;
}

std::vector<std::string> differing_figures(const Outcome& a, const Outcome& b) {
    std::vector<std::string> names;
    const ordered_json ja = outcome_json(a), jb = outcome_json(b);
    for (const auto& [name, value] : ja.items())
        if (jb[name] != value) names.push_back(name);
    return names;
}

std::string replay_text(const Replay& r) {
    ordered_json h = ordered_json::object();
    h["version"] = r.version;
    h["game"] = r.game;
    h["day"] = r.day;
    h["start"] = r.start;
    h["random"] = {{"seed", r.random.seed}, {"draws", r.random.draws}};
    h["outcome"] = outcome_json(r.outcome);
    h["room_steps"] = r.room_steps;
    std::string text = h.dump() + '\n';
    for (const Input& in : r.inputs) {
        ordered_json line = {{"room_step", in.room_step}};
        switch (in.kind) {
            case Input::Kind::Tap:
                line["tap"] = {in.x, in.y};
                break;
            case Input::Kind::Back:
                line["back"] = true;
                break;
            case Input::Kind::Resume:
                line["resume"] = true;
                break;
        }
        text += line.dump() + '\n';
    }
    return text;
}

Result<Replay> read_replay(std::string_view text, const ReadLimits& limits) {
    if (text.size() > kMostTextBytes) return R::failure("the file is larger than a replay can be");
    std::size_t at = 0, number = 0;
    std::optional<Replay> r;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        const auto json = ordered_json::parse(line, nullptr, false);
        const std::string where = "line " + std::to_string(number);
        if (json.is_discarded()) return R::failure(where + " is not JSON");
        if (!r) {
            auto header = read_header(json, limits);
            if (!header) return R::failure(where + ": " + header.error());
            r = std::move(*header);
            continue;
        }
        if (r->inputs.size() >= kMostInputs) return R::failure("more inputs than a day can take");
        Input in;
        if (const auto wrong = read_input(json, *r, in))
            return R::failure(where + ": the input " + *wrong);
        r->inputs.push_back(in);
    }
    if (!r) return R::failure("the file is empty");
    return std::move(*r);
}

}  // namespace quenbalo::replay
