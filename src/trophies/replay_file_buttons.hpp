#pragma once

#include <array>
#include <optional>

#include "platform/canvas.hpp"
#include "trophies/play_record.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::game {

// Where the game can hand a replay out as a file and take one in (the page), the
// best-runs panel shows a save arrow at the other top corner of each day cell
// that has an eye, and one open button by its title. In panel units.
class ReplayFileButtons {
  public:
    void offer() { shown_ = true; }
    bool shown() const { return shown_; }
    // The request a tap at panel point (u, v) makes, if it lands on a button.
    std::optional<ReplayFileRequest> hit(double u, double v,
                                         const std::array<bool, kRecordDays>& saveable) const;
    // The panel's top left stands at (left, top) on the screen.
    void draw_open(Canvas& canvas, double left, double top) const;
    void draw_save(Canvas& canvas, double left, double top, int day_index) const;

  private:
    bool shown_ = false;
};

}  // namespace quenbalo::game
