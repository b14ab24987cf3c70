#include "trophies/record_panels.hpp"

#include <cstdio>
#include <string>

#include "trophies/panel_layout.hpp"
#include "trophies/record_keeper.hpp"
#include "trophies/trophy_list.hpp"

namespace quenbalo::game {
namespace {
namespace L = panel_layout;
}  // namespace

std::string date_text(int yyyymmdd) {
    const int year = yyyymmdd / 10000, month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

void TrophyPanel::draw_content(Canvas& canvas) {
    const RecordKeeper* k = keeper();
    const std::uint32_t earned = k != nullptr ? k->earned() : 0;
    for (std::size_t i = 0; i < kTrophies.size(); ++i) {
        const int col = static_cast<int>(i) % L::kGridColumns;
        const int row = static_cast<int>(i) / L::kGridColumns;
        const bool has = (earned & (1u << i)) != 0;
        put(canvas, has ? "trofeo" : "trofeo_bloqueado", static_cast<int>(i),
            L::kGridX + col * L::kGridDx, L::kGridY + row * L::kGridDy);
    }
    if (!still()) return;
    const std::string count = std::to_string(trophy_count(earned));
    const double width = gs().fuente2.valid() ? gs().fuente2.width(count) : 0;
    number(canvas, count, L::kCountRight - width, L::kCountTop, false);
}

void BestRunsPanel::draw_content(Canvas& canvas) {
    if (world().board().available()) {
        draw_online(canvas);
        if (online_) return;
    }
    const RecordKeeper* k = keeper();
    if (!still() || k == nullptr) return;
    const PlayRecord& r = k->record();
    bool played_any = false;
    for (int d = 0; d < kRecordDays; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (r.plays[i] == 0) continue;  // never played: left blank
        played_any = true;
        const double u = L::kDaysX + (d % L::kDayColumns) * L::kDaysDx + L::kDayCellWidth / 2;
        const double v = L::kDaysY + (d / L::kDayColumns) * L::kDaysDy + L::kDayWellTop;
        number(canvas, std::to_string(r.best_score[i]), u, v, true);
    }
    const double centre = L::kSideX + L::kSideWidth / 2;
    if (r.best_run > 0) {
        number(canvas, std::to_string(r.best_run), centre, L::kSideTops[0] + L::kSideWellTop, true);
        number(canvas, date_text(r.best_run_date), centre, L::kSideTops[0] + L::kDateTop, true);
    }
    if (played_any)
        number(canvas, std::to_string(r.most_served_day), centre, L::kSideTops[1] + L::kSideWellTop,
               true);
    number(canvas, std::to_string(r.runs_finished), centre, L::kSideTops[2] + L::kSideWellTop,
           true);
}

}  // namespace quenbalo::game
