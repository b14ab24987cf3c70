#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "autoplay/play_view.hpp"
#include "platform/ad_service.hpp"
#include "platform/world.hpp"

namespace quenbalo {

// The game side of the self-playing player's eyes: fills one PlayView from the
// world, reading only. The view is kept and filled again on each look, so a
// look costs no allocation once the first few are done. One Lookout looks at
// one world all its life (it knows kinds by the world's own copy of their names).
class Lookout {
  public:
    Lookout() = default;
    Lookout(const Lookout&) = delete;  // the view's slots are remembered by address
    Lookout& operator=(const Lookout&) = delete;

    // The screen as the last step left it, the ad service's overlay over the
    // world; good until the next look.
    const PlayView& look(const World& world, const AdService& ads);

  private:
    struct Sight {
        const PlayView::Thing** slot = nullptr;  // where in view_ the first of the kind goes
        bool backdrop = false;
    };
    const Sight& sight_of(const std::string& kind);

    PlayView view_;
    // By the world's one copy of each kind name, so a known kind costs no hashing of text.
    std::unordered_map<const std::string*, Sight> sights_;
    // The last look's kinds and sights by position: most looks find the same
    // kinds in the same order.
    std::vector<std::pair<const std::string*, const Sight*>> last_;
    std::vector<std::pair<const PlayView::Thing**, std::size_t>> firsts_;
    std::optional<std::array<KindId, PlayView::kSeats>> customers_;  // the world's numbers
};

}  // namespace quenbalo
