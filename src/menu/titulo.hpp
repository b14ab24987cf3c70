#pragma once

#include "menu/pop_in.hpp"
#include "shell/breathing.hpp"

namespace quenbalo::game {

// `titulo`: the wordmark pops in, rests, and from step 90 breathes for as long as
// the menu is up.
class Titulo final : public PopIn {
  public:
    static constexpr int kBreathFrom = 90;
    static constexpr double kRamp = 0.0001;
    void create() override;
    void alarm(int n) override;
    void step() override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    Breathing breath_;
    bool empezar_ = false;
};

}  // namespace quenbalo::game
