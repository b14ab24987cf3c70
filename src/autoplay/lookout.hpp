#pragma once

#include <array>
#include <optional>
#include <vector>

#include "autoplay/play_view.hpp"
#include "platform/ad_service.hpp"
#include "platform/world.hpp"

namespace quenbalo {

// The game side of the self-playing player's eyes: fills one PlayView from the
// world, reading only. A look finds the few things the player taps by their
// kind's number and reads the day from named state; the rest of the screen is
// seen only when a tap must miss it. One Lookout looks at one world all its
// life (the kinds' numbers are that world's).
class Lookout : private PlayView::Screen {
  public:
    Lookout() = default;
    Lookout(const Lookout&) = delete;  // the view's slots point into this
    Lookout& operator=(const Lookout&) = delete;

    // The screen as the last step left it, the ad service's overlay over the
    // world; good until the next step.
    const PlayView& look(const World& world, const AdService& ads);

  private:
    struct Sight {
        KindId kind;
        const PlayView::Thing** slot = nullptr;  // where in the view the first of the kind goes
    };
    void learn_kinds(const World& world);
    const std::vector<PlayView::Thing>& everything() const override;

    PlayView view_;
    std::vector<Sight> sights_;
    std::vector<PlayView::Thing> firsts_;  // one per sight, the slots point in
    PlayView::Thing trip_;
    std::array<KindId, PlayView::kSeats> customers_{};
    KindId machine_;
    const World* world_ = nullptr;  // of the last look
    // The whole screen of the last look, once a tap has asked for it.
    mutable std::vector<PlayView::Thing> screen_;
    mutable bool screen_seen_ = false;
};

}  // namespace quenbalo
