#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "autoplay/auto_player.hpp"

namespace quenbalo::test {

// A thing on the player's screen; reserve the view's things first when slots
// are to point into them.
inline PlayView::Thing& add_thing(PlayView& view, std::string_view kind, Box box) {
    PlayView::Thing& t = view.things.emplace_back();
    t.kind = kind;
    t.box = box;
    return t;
}

inline PlayView::Thing& thing_of(PlayView& view, std::string_view kind) {
    for (PlayView::Thing& t : view.things)
        if (t.kind == kind) return t;
    throw std::runtime_error(std::string(kind));
}

// The input is a tap inside the thing's box.
inline bool taps_on(const std::optional<AutoPlayer::Input>& in, const PlayView::Thing& e) {
    const Box& b = *e.box;
    return in && in->type == AutoPlayer::Input::Type::Tap && in->x >= b.left && in->x <= b.right &&
           in->y >= b.top && in->y <= b.bottom;
}

}  // namespace quenbalo::test
