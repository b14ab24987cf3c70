#pragma once

#include "board/share_settings.hpp"
#include "platform/board_link.hpp"

namespace quenbalo::game {

// What the best-runs panel's online side answers for: the player's choice to share and the
// name to share as. Beyond the rules: it writes only its own [extra] keys, when tapped.
class OnlineSide {
  public:
    enum class Tap { None, Tab, Switch, Name };
    // Which part of the panel a tap in its units hits, on the side shown.
    static Tap hit(double u, double v, bool online);

    void load(SaveStore& save);
    // The switch flipped, or another name picked: kept, and the link told at once.
    void flip_sharing(SaveStore& save, BoardLink& board);
    void next_name(SaveStore& save, BoardLink& board);
    const board::ShareSettings& settings() const { return settings_; }

  private:
    void keep(SaveStore& save, BoardLink& board);
    board::ShareSettings settings_;
};

}  // namespace quenbalo::game
