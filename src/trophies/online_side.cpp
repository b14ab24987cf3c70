#include "trophies/online_side.hpp"

#include "board/share_names.hpp"
#include "shell/save_keys.hpp"
#include "trophies/online_layout.hpp"

namespace quenbalo::game {
namespace {
namespace L = panel_layout;
namespace O = online_layout;

bool in_well(double u, double v, int box) {
    const double mid = L::kSideTops[static_cast<std::size_t>(box)] + O::kWellDy;
    return u >= L::kSideX && u <= L::kSideX + L::kSideWidth && v >= mid - O::kWellHalfH - 8 &&
           v <= mid + O::kWellHalfH + 8;
}

// A hop through the name codes that visits every one before it comes back; no draw of the
// game's random source, whose sequence belongs to the rules.
constexpr int kNameHop = 9973;

}  // namespace

OnlineSide::Tap OnlineSide::hit(double u, double v, bool online) {
    if (u >= O::kTabX && u <= O::kTabX + O::kTabW && v >= O::kTabY && v <= O::kTabY + O::kTabH)
        return Tap::Tab;
    if (!online) return Tap::None;
    if (in_well(u, v, 0)) return Tap::Switch;
    if (in_well(u, v, 1)) return Tap::Name;
    return Tap::None;
}

void OnlineSide::load(SaveStore& save) {
    settings_ = board::read_share_settings(save, kSaveFileName);
}

void OnlineSide::flip_sharing(SaveStore& save, BoardLink& board) {
    settings_.on = !settings_.on;
    if (settings_.on && !settings_.has_client()) settings_.client = board::new_client_id();
    keep(save, board);
}

void OnlineSide::next_name(SaveStore& save, BoardLink& board) {
    settings_.name_code = (settings_.name_code + kNameHop) % board::kNameCodes;
    keep(save, board);
}

void OnlineSide::keep(SaveStore& save, BoardLink& board) {
    board::write_share_settings(save, kSaveFileName, settings_);
    board.share(settings_.sharing());
}

}  // namespace quenbalo::game
