#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace quenbalo {

// A player that plays itself. It sees only what a dump of the world shows and
// answers with the input a person would give next: one tap (or the Back key) at
// a time, at a point on the screen. It never touches the game's fields, so what
// it plays is the game as a person meets it; it draws nothing at random, so the
// same seed gives the same run.
class AutoPlayer {
  public:
    struct Input {
        enum class Type { Tap, Back };
        Type type = Type::Tap;
        double x = 0, y = 0;
    };

    // Whether the player looks at the screen before the coming step: a person
    // glances every few steps, and a look is a whole dump.
    bool looks();
    // `state` is World::dump() after the last step; `room` the room now running.
    std::optional<Input> next(const nlohmann::ordered_json& state, std::string_view room);

    // The run has reached the final screen and gone back to the menu, where the
    // player leaves with the Back key.
    bool saw_final_screen() const { return saw_final_; }
    // Taps and Back presses given so far.
    std::uint64_t inputs() const { return inputs_; }

  private:
    using Entities = std::unordered_map<std::string, const nlohmann::ordered_json*>;

    std::optional<Input> decide(const nlohmann::ordered_json& state, std::string_view room);
    std::optional<Input> play_day(const nlohmann::ordered_json& gs, const Entities& all,
                                  const nlohmann::ordered_json& list);
    std::optional<Input> shop(const nlohmann::ordered_json& gs, const Entities& all);
    std::optional<int> choose_customer(const nlohmann::ordered_json& gs, const Entities& all);

    int wait_ = 0;             // steps to let pass before the next input
    int customer_ = -1;        // the seat being served
    bool restocking_ = false;  // the phone was tapped for a dish that ran out
    bool saw_final_ = false;
    std::uint64_t inputs_ = 0;
};

}  // namespace quenbalo
