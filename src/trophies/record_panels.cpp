#include "trophies/record_panels.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include <cmath>

#include "trophies/panel_layout.hpp"
#include "trophies/record_keeper.hpp"
#include "trophies/trophies.hpp"
#include "trophies/trophy_list.hpp"

namespace quenbalo::game {
namespace {
namespace L = panel_layout;
constexpr const char* kNothingYet = "-";

// The eye beside a day's best, a badge on its cell's top right corner, clear of
// the day's name.
constexpr double kEyeDu = 101, kEyeDv = 5, kEyeRadius = 8, kEyeReach = 12;
constexpr Colour kEyeColour = 0x735e72;  // the wells' own grey-violet
constexpr Colour kBadgeFill = 0xf0faff;  // the cells' own cream

std::pair<double, double> eye_of(int d) {
    return {L::kDaysX + (d % L::kDayColumns) * L::kDaysDx + kEyeDu,
            L::kDaysY + (d / L::kDayColumns) * L::kDaysDy + kEyeDv};
}
}  // namespace

void offer_watch(World& world, const std::array<bool, kRecordDays>& days) {
    if (auto* panel = dynamic_cast<BestRunsPanel*>(world.first(kBestRunsPanelKind)))
        panel->offer(days);
}

std::optional<int> take_watch_request(World& world) {
    auto* panel = dynamic_cast<BestRunsPanel*>(world.first(kBestRunsPanelKind));
    return panel != nullptr ? panel->take_watch() : std::nullopt;
}

void offer_replay_files(World& world) {
    if (auto* panel = dynamic_cast<BestRunsPanel*>(world.first(kBestRunsPanelKind)))
        panel->offer_files();
}

std::optional<ReplayFileRequest> take_replay_file_request(World& world) {
    auto* panel = dynamic_cast<BestRunsPanel*>(world.first(kBestRunsPanelKind));
    return panel != nullptr ? panel->take_file_request() : std::nullopt;
}

void BestRunsPanel::tap(double px, double py) {
    MenuPanel::tap(px, py);
    if (!still() || online_) return;  // the online side has no eyes
    const double u = px - L::kCentreX + L::kWidth / 2, v = py - L::kCentreY + L::kHeight / 2;
    const auto shown = eyes_shown();
    for (int d = 0; d < kRecordDays; ++d) {
        const auto [eu, ev] = eye_of(d);
        if (shown[static_cast<std::size_t>(d)] && std::hypot(u - eu, v - ev) <= kEyeReach) {
            watch_ = d + 1;
            return;  // between one cell's eye and the next one's save, the eye
        }
    }
    if (auto request = files_.hit(u, v, shown)) file_request_ = request;
}

// An eye stands beside a day's best: where no day is finished, a replay kept of
// a day cut short has none, and takes no tap.
std::array<bool, kRecordDays> BestRunsPanel::eyes_shown() const {
    std::array<bool, kRecordDays> shown{};
    const RecordKeeper* k = keeper();
    if (k == nullptr) return shown;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = watchable_[i] && k->record().plays[i] != 0;
    return shown;
}

std::string date_text(int yyyymmdd) {
    const int year = yyyymmdd / 10000, month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
    // A date of 0, as a missing entry reads back, yields an empty text.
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
    // How far a counted trophy not yet earned has come, over its medal.
    const PlayRecord record = k != nullptr ? k->record() : PlayRecord{};
    for (std::size_t i = 0; i < kTrophies.size(); ++i) {
        const Trophy& t = kTrophies[i];
        if ((earned & (1u << i)) != 0 || t.so_far == nullptr) continue;
        const int col = static_cast<int>(i) % L::kGridColumns;
        const int row = static_cast<int>(i) / L::kGridColumns;
        const int so_far = std::clamp(t.so_far(record), 0, t.needed);
        number(canvas, std::to_string(so_far) + "/" + std::to_string(t.needed),
               L::kGridX + col * L::kGridDx + L::kCellWidth / 2,
               L::kGridY + row * L::kGridDy + L::kProgressTop, true);
    }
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
        const double u = L::kDaysX + (d % L::kDayColumns) * L::kDaysDx + L::kDayCellWidth / 2;
        const double v = L::kDaysY + (d / L::kDayColumns) * L::kDaysDy + L::kDayWellTop;
        // A dash where nothing is kept yet: a well left blank looks unfinished.
        if (r.plays[i] == 0) {
            number(canvas, kNothingYet, u, v, true);
            continue;
        }
        played_any = true;
        number(canvas, std::to_string(r.best_score[i]), u, v, true);
        if (!watchable_[i]) continue;
        const auto [eu, ev] = eye_of(d);
        const double x = L::kCentreX + eu - L::kWidth / 2, y = L::kCentreY + ev - L::kHeight / 2;
        canvas.disc(x, y, kEyeRadius, kBadgeFill, 1);
        canvas.ring(x, y, kEyeRadius, 2.5, kEyeColour, 1);
        canvas.disc(x, y, kEyeRadius * 0.45, kEyeColour, 1);
        files_.draw_save(canvas, L::kCentreX - L::kWidth / 2, L::kCentreY - L::kHeight / 2, d);
    }
    files_.draw_open(canvas, L::kCentreX - L::kWidth / 2, L::kCentreY - L::kHeight / 2);
    const double centre = L::kSideX + L::kSideWidth / 2;
    const bool run = r.best_run > 0;
    number(canvas, run ? std::to_string(r.best_run) : kNothingYet, centre,
           L::kSideTops[0] + L::kSideWellTop, true);
    number(canvas, run ? date_text(r.best_run_date) : kNothingYet, centre,
           L::kSideTops[0] + L::kDateTop, true);
    number(canvas, played_any ? std::to_string(r.most_served_day) : kNothingYet, centre,
           L::kSideTops[1] + L::kSideWellTop, true);
    if (!played_any) put(canvas, "records_empty", 0, L::kEmptyX, L::kEmptyY);
    number(canvas, std::to_string(r.runs_finished), centre, L::kSideTops[2] + L::kSideWellTop,
           true);
}

}  // namespace quenbalo::game
