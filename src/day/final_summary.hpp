#pragma once

#include <array>
#include <cstdint>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `final_summary`: under the game-completed panel, the whole run's total and the
// days it replayed, counting up as the panel springs in.
class FinalSummary final : public GameEntity {
  public:
    static constexpr int kCountFrom = 90;  // as the panel pops in
    static constexpr int kCountSteps = 60;
    static constexpr int kClinkEvery = 5;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

  private:
    int run_total_ = 0;
    int replayed_ = 0;
    int age_ = 0;
};

// `confetti_fall`: the final screen's confetti, drifting down and round again. Its
// pieces come from a sequence of its own, never from the game's random numbers.
class ConfettiFall final : public GameEntity {
  public:
    static constexpr int kPieces = 90;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

  private:
    struct Piece {
        double x, y, speed, sway, phase, spin, angle;
        int frame;
    };
    std::array<Piece, kPieces> pieces_{};
    int age_ = 0;
};

}  // namespace quenbalo::game
