// The best-runs panel's online side: only with a board address, and only drawn and kept
// beyond the rules.
#include <string>

#include "board/share_names.hpp"
#include "trophies/online_layout.hpp"
#include "trophies/record_panels.hpp"

namespace quenbalo::game {
namespace {
namespace L = panel_layout;
namespace O = online_layout;

constexpr int kFirstWordFrames = static_cast<int>(board::kNameFirst.size());
}  // namespace

void BestRunsPanel::create() {
    MenuPanel::create();
    if (world().board().available()) side_.load(world().save());
}

bool BestRunsPanel::take_tap(double u, double v) {
    if (!world().board().available()) return false;
    switch (OnlineSide::hit(u, v, online_)) {
        case OnlineSide::Tap::Tab:
            online_ = !online_;
            break;
        case OnlineSide::Tap::Switch:
            side_.flip_sharing(world().save(), world().board());
            break;
        case OnlineSide::Tap::Name:
            side_.next_name(world().save(), world().board());
            break;
        case OnlineSide::Tap::None:
            return online_;  // the online side takes every tap inside the panel
    }
    if (sound_on()) world().audio().play_extra("click");
    return true;
}

void BestRunsPanel::draw_online(Canvas& canvas) {
    put(canvas, "board_tab", online_ ? 1 : 0, O::kTabX, O::kTabY);
    if (!online_ || !still()) return;
    const BoardNews news = world().board().news();
    // The day cells hold this player's rank on each day the board took, a dash on the others.
    for (int d = 0; d < BoardNews::kDays; ++d) {
        const int rank = news.rank[static_cast<std::size_t>(d)];
        const double u = L::kDaysX + (d % L::kDayColumns) * L::kDaysDx + L::kDayCellWidth / 2;
        const double v = L::kDaysY + (d / L::kDayColumns) * L::kDaysDy + L::kDayWellTop;
        // Appended, as "#" + to_string(rank) draws a false -Wrestrict from GCC 12 at -O2.
        std::string label = "-";
        if (rank > 0) {
            label = "#";
            label += std::to_string(rank);
        }
        number(canvas, label, u, v, true);
    }
    put(canvas, "board_side", 0, L::kSideX, O::kSideTop);
    const auto well = [](int box) {
        return L::kSideTops[static_cast<std::size_t>(box)] + O::kWellDy;
    };
    const board::ShareSettings& s = side_.settings();
    put(canvas, "board_switch", s.on ? 1 : 0, L::kSideX + L::kSideWidth / 2, well(0));
    const board::NameParts name = board::name_parts(s.name_code);
    put(canvas, "board_name_word", name.first, O::kNameFirstU, well(1));
    put(canvas, "board_name_word", kFirstWordFrames + name.second, O::kNameSecondU, well(1));
    number(canvas, std::to_string(name.number), O::kNameNumberU, well(1) - O::kPenDy, true);
    const int best =
        news.last_day > 0 ? news.online_best[static_cast<std::size_t>(news.last_day - 1)] : 0;
    number(canvas, best > 0 ? std::to_string(best) : std::string("-"),
           L::kSideX + L::kSideWidth / 2, well(2) - O::kPenDy, true);
}

void BestRunsPanel::dump_fields(nlohmann::json& out) const {
    MenuPanel::dump_fields(out);
    out["online"] = online_;
}

}  // namespace quenbalo::game
