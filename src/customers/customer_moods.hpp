#pragma once

#include <array>
#include <optional>

#include "shell/game_entity.hpp"
#include "shell/game_events.hpp"
#include "shell/game_state.hpp"

namespace quenbalo::game {

class Customer;

// Why a customer went away unhappy, in the order of the frames of their picture.
enum class LossWord { NoSoda, NotMySoda, DishMissing, WrongDish, TooSlow };

// The word for a wrong serve, from what her order lacked and what the tray held
// beyond it: the soda first, as the commonest slip.
LossWord wrong_serve_word(const ServedWrong& serve);

// A waiting customer's mood, from the steps of patience she has left.
enum class Mood { Content = 0, Worried = 1, Cross = 2 };
Mood mood_of(int patience_left);

// `customer_moods`: beyond the rules, a face beside each waiting customer that
// turns worried and then cross as her patience runs down, and a short word at her
// table when she is served wrong or gets up unserved. Reads the rules' events and
// the customers' named state; changes nothing.
class CustomerMoods final : public GameEntity {
  public:
    static constexpr int kWordSteps = 110;  // a word shows this long, fading at the end
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    struct Said {
        LossWord word = LossWord::TooSlow;
        int age = 0;
    };
    // The face beside the seat's customer, if one shows.
    std::optional<Mood> shown_mood(int seat) const;
    const Customer* customer_at(int seat) const;
    std::array<std::optional<Said>, kTables> said_{};
    EventReader events_;
    std::array<KindId, kTables> customers_{};
    SpriteId face_ = kNoSprite, words_ = kNoSprite;
};

}  // namespace quenbalo::game
