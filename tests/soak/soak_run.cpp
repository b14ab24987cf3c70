#include "soak/soak_run.hpp"

#include <array>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session.hpp"
#include "platform/async_event.hpp"
#include "shell/game_state.hpp"
#include "support/headless_session.hpp"

namespace quenbalo::test {
namespace {

constexpr std::array<int, 13> kCodes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
constexpr std::array<int, 5> kPenalties{5, 10, 15, 20, 25};
constexpr int kCountRate = 5;  // the score label's count-up per step

bool seated(const Entity& customer) {
    nlohmann::json fields = nlohmann::json::object();
    customer.dump_fields(fields);
    return fields.value("sentado", false);
}

// The game's rules, checked once every step has run.
class Rules {
  public:
    explicit Rules(World& world) : world_(world) {}

    std::optional<std::string> after_step() {
        const auto& g = world_.state<game::GameState>();
        std::optional<std::string> broken;
        const std::int64_t started = world_.now() - world_.room_step();
        const bool new_room = started != room_started_;
        room_started_ = started;
        if (new_room) broken = room_left_behind();
        if (!broken) broken = seats(g);
        if (!broken) broken = tray_and_stock(g);
        if (!broken) broken = score(g, new_room);
        if (!broken) broken = references(g);
        remember(g);
        return broken;
    }

  private:
    // Nothing of the room just left may still be there, the app's own
    // persistent entities (the ad listeners) aside.
    std::optional<std::string> room_left_behind() {
        for (const auto& [handle, kind] : last_room_)
            if (world_.get(handle) != nullptr)
                return "entity " + kind + " of the previous room survived into " +
                       world_.room_name();
        return std::nullopt;
    }

    std::optional<std::string> seats(const game::GameState& g) {
        if (world_.room_name() != "room_game") return std::nullopt;
        int count = 0;
        for (int n = 0; n < game::kTables; ++n) {
            const Entity* c = world_.first("cliente" + std::to_string(n));
            if (c == nullptr) return std::nullopt;  // the room is still being laid out
            const bool here = seated(*c);
            count += here ? 1 : 0;
            const int taken = g.mesa[static_cast<std::size_t>(n)];
            // The one step between the scheduler taking a table and the seat waking.
            const bool waking = taken == 1 && !here && c->alarm_value(1) > 0;
            if (taken != (here ? 1 : 0) && !waking)
                return "mesa[" + std::to_string(n) + "] is " + std::to_string(taken) +
                       " but the seat is " + (here ? "taken" : "free");
        }
        if (count != g.clientes_sentados)
            return "clientes_sentados is " + std::to_string(g.clientes_sentados) + " but " +
                   std::to_string(count) + " customers are seated";
        return std::nullopt;
    }

    // What the day's fields point at is there: the last trip's target and the
    // restock panel's badges (alarms and tweens live inside their entity and go
    // with it, so these references are the only way to outlive one).
    std::optional<std::string> references(const game::GameState& g) const {
        if (world_.room_name() != "room_game" || !world_.exists("init_level")) return std::nullopt;
        if (!g.ultimo_objeto.is_none() && world_.get(g.ultimo_objeto) == nullptr)
            return "ultimo_objeto names an entity that is gone";
        for (int d = 1; d <= game::kDishes; ++d)
            if (const Handle h = g.cantidad[static_cast<std::size_t>(d)];
                !h.is_none() && world_.get(h) == nullptr)
                return "the badge of dish " + std::to_string(d) + " is gone but still named";
        return std::nullopt;
    }

    static std::optional<std::string> tray_and_stock(const game::GameState& g) {
        for (const int code : g.servido)
            if (code != game::kEmptySlot &&
                std::find(kCodes.begin(), kCodes.end(), code) == kCodes.end())
                return "the tray holds " + std::to_string(code);
        for (int d = 1; d <= game::kDishes; ++d)
            if (const int left = g.total_comida[static_cast<std::size_t>(d)]; left < 0 || left > 3)
                return "dish " + std::to_string(d) + " has a stock of " + std::to_string(left);
        return std::nullopt;
    }

    // The score moves only by the count-up, a wrong serve's penalty (floored at
    // 0), the restock bill, or the day's reset to 0.
    std::optional<std::string> score(const game::GameState& g, bool new_room) const {
        const int now = g.score, d = now - score_;
        if (d == 0 || (new_room && now == 0)) return std::nullopt;
        std::vector<int> downs{0, -importe_};
        for (const int p : kPenalties)
            downs.push_back(-p);
        for (int up = 0; up <= kCountRate; ++up)
            for (const int down : downs) {
                if (d == up + down) return std::nullopt;
                if (down < 0 && down != -importe_ && now == 0 && score_ + up + down < 0)
                    return std::nullopt;  // a penalty floored at 0
            }
        return "score moved from " + std::to_string(score_) + " to " + std::to_string(now);
    }

    void remember(const game::GameState& g) {
        score_ = g.score;
        importe_ = g.importe_comprado;
        last_room_.clear();
        world_.each([&](const Entity& e) {
            if (!e.persistent) last_room_.emplace_back(e.handle(), e.kind());
        });
    }

    World& world_;
    int score_ = 0;
    int importe_ = 0;
    std::int64_t room_started_ = -1;
    std::vector<std::pair<Handle, std::string>> last_room_;
};

// Taps anywhere, and now and then the other things a restless player does.
class Tapper {
  public:
    Tapper(std::uint64_t seed, double rate) : random_(seed), rate_(rate) {}

    // Queues this step's input, if any; true when something was queued.
    bool act(Session& s) {
        std::uniform_real_distribution<double> u(0, 1);
        const double r = u(random_) / rate_;
        if (r < 0.25) {
            s.queue_tap(u(random_) * 854, u(random_) * 480);
        } else if (r < 0.26) {
            const Entity* pause = s.world().first("btn_pausa");
            if (pause == nullptr || !pause->bbox()) return false;
            const auto box = *pause->bbox();
            s.queue_tap(box.centre_x(), box.centre_y());
        } else if (r < 0.2615) {
            // In the menu Back ends the game, and with it the run; the autoplay
            // player leaves that way at the end of its runs.
            if (s.world().room_name() == "room_menu") return false;
            s.queue_back();
        } else if (r < 0.264) {
            s.world().post_async(resume_message());
        } else {
            return false;
        }
        return true;
    }

  private:
    std::mt19937_64 random_;
    double rate_;  // 1: a quarter of the steps bring a tap
};

}  // namespace

const char* player_name(SoakPlayer player) {
    switch (player) {
        case SoakPlayer::Autoplay:
            return "autoplay";
        case SoakPlayer::Random:
            return "random tapper";
        case SoakPlayer::Interrupted:
            return "interrupted autoplay";
    }
    return "?";
}

std::optional<std::string> soak_run(const Assets& assets, const std::filesystem::path& save_dir,
                                    SoakPlayer player, std::uint64_t seed, int start_day,
                                    std::int64_t steps, SoakCounts& counts) {
    std::ofstream(save_dir / "quenbalo.ini", std::ios::trunc)
        << "[data]\nvc=1\nmusica=" << (seed % 2) << "\nnivel=" << start_day << "\nhscore=0\n";
    Options options;
    options.headless = true;
    options.seed = seed;
    options.save_dir = save_dir;
    options.steps = steps;
    options.autoplay = player != SoakPlayer::Random;
    Tapper tapper(seed ^ 0x7a99e5, player == SoakPlayer::Random ? 1.0 : 0.01);
    NullCanvas canvas;
    ++counts.runs;
    // The tapper finds the exit button now and then: the game is started again
    // on the same save until the steps are spent, as a player would.
    for (int launch = 1; steps > 0; ++launch) {
        options.steps = steps;
        HeadlessSession run(options, assets);
        auto& session = run.session;
        if (!session) return session.error();
        Session& s = **session;
        Rules rules(s.world());
        const auto where = [&] {
            return std::string(player_name(player)) + ", seed " + std::to_string(seed) + ", day " +
                   std::to_string(start_day) + ", launch " + std::to_string(launch) + ", step " +
                   std::to_string(s.world().now()) + " (" + s.world().room_name() + "): ";
        };
        while (!s.finished()) {
            if (auto error = s.feed_script()) return where() + *error;
            if (player != SoakPlayer::Autoplay && tapper.act(s)) ++counts.taps;
            s.step(canvas);
            ++counts.steps;
            if (auto broken = rules.after_step()) return where() + *broken;
        }
        steps -= s.world().now();
        if (const AutoPlayer* bot = s.autoplay()) counts.taps += bot->inputs();
        if (player == SoakPlayer::Autoplay) break;  // it leaves when the run is over
    }
    return std::nullopt;
}

}  // namespace quenbalo::test
