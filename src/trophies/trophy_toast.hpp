#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `aviso_trofeo`: a ribbon with a trophy's picture and name that slides in at
// the top right, between the clock and the pause button, stays a moment and
// slides away. Drawn over everything, even a screen cover; it has no shape, so
// taps go through it. Toasts earned together queue, and in the diner each waits
// for a calm moment: no order up under it (or the day over).
class TrophyToast final : public GameEntity {
  public:
    static constexpr int kSlideSteps = 20;
    static constexpr int kHoldSteps = 110;
    static constexpr int kTurnSteps = 2 * kSlideSteps + kHoldSteps;

    void create() override;
    void step() override;
    void alarm(int n) override;
    void draw(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override { out["trofeo"] = trophy_; }

    int trophy_ = 0;
    std::int64_t start_at_ = 0;  // the first step it may slide in, or the one it did
    bool started_ = false;

    // Whether the ribbon's band at the top is clear of every order on show.
    static bool calm(const World& world);
};

void show_trophy_toast(World& world, int trophy);

}  // namespace quenbalo::game
