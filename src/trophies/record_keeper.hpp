#pragma once

#include <cstdint>

#include "shell/game_entity.hpp"
#include "trophies/day_watch.hpp"
#include "trophies/play_record.hpp"

namespace quenbalo::game {

// `registro_juego`: lives for the whole run of the app (made at boot, only with
// the features beyond the rules on). Watches each day, shows a toast for every
// trophy as it is earned, and at a day's end traces "day_record" and keeps the
// record in [extra], the way the game keeps its own progress then.
class RecordKeeper final : public GameEntity {
  public:
    void create() override;
    void step() override;
    void draw(Canvas&) override {}

    const PlayRecord& record() const { return record_; }
    std::uint32_t earned() const { return earned_; }
    // The day in the restaurant so far (or the last one, once it has ended).
    const DayFigures& today() const { return watch_.figures(); }

  private:
    void end_day();
    void announce(std::uint32_t now_earned);

    PlayRecord record_;
    PlayRecord stored_;  // as the file holds it
    std::uint32_t earned_ = 0;
    DayWatch watch_;
    bool watching_ = false;
};

// Today as yyyymmdd, by the device's clock.
int today_as_number();

}  // namespace quenbalo::game
