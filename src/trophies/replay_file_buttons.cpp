#include "trophies/replay_file_buttons.hpp"

#include <cmath>

#include "trophies/panel_layout.hpp"

namespace quenbalo::game {
namespace {
namespace L = panel_layout;

// The save arrow mirrors the eye (record_panels.cpp) across its day cell: a
// badge on the top left corner.
constexpr double kSaveDu = 5, kSaveDv = 5, kSaveRadius = 8, kSaveReach = 12;
constexpr Colour kSaveColour = 0x735e72;  // the eye's grey-violet
constexpr Colour kBadgeFill = 0xf0faff;   // the cells' own cream
// The open button: between the title's ribbon and the cross, a round button like the cross.
constexpr double kOpenU = 628, kOpenV = 40, kOpenRadius = 22, kOpenReach = 26;
constexpr Colour kOpenFill = 0x3cc9ff;   // the Play button's sunshine, as 0xBBGGRR
constexpr Colour kOutline = 0x2e1d2b;    // the art's plum outline
constexpr Colour kOpenShade = 0x1a9ae0;  // its lower half's deeper orange

std::pair<double, double> save_of(int d) {
    return {L::kDaysX + (d % L::kDayColumns) * L::kDaysDx + kSaveDu,
            L::kDaysY + (d / L::kDayColumns) * L::kDaysDy + kSaveDv};
}

// A round-ended stroke, laid down as discs close enough to make one line.
void stroke(Canvas& canvas, double x0, double y0, double x1, double y1, double half_width,
            Colour colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int n = 1 + static_cast<int>(std::ceil(length / (half_width * 0.5)));
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        canvas.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, half_width, colour, 1);
    }
}

// An arrow at (x, y) pointing down (dir 1) or up (dir -1), `size` from its centre to a tip.
void arrow(Canvas& canvas, double x, double y, double size, int dir, double half_width,
           Colour colour) {
    const double tip = y + dir * size, tail = y - dir * size;
    stroke(canvas, x, tail, x, tip, half_width, colour);
    const double wing = size * 0.75;
    stroke(canvas, x - wing, tip - dir * wing, x, tip, half_width, colour);
    stroke(canvas, x + wing, tip - dir * wing, x, tip, half_width, colour);
}

}  // namespace

std::optional<ReplayFileRequest> ReplayFileButtons::hit(
    double u, double v, const std::array<bool, kRecordDays>& saveable) const {
    if (!shown_) return std::nullopt;
    if (std::hypot(u - kOpenU, v - kOpenV) <= kOpenReach)
        return ReplayFileRequest{ReplayFileRequest::Kind::Open, 0};
    for (int d = 0; d < kRecordDays; ++d) {
        const auto [su, sv] = save_of(d);
        if (saveable[static_cast<std::size_t>(d)] && std::hypot(u - su, v - sv) <= kSaveReach)
            return ReplayFileRequest{ReplayFileRequest::Kind::Save, d + 1};
    }
    return std::nullopt;
}

void ReplayFileButtons::draw_save(Canvas& canvas, double left, double top, int day_index) const {
    if (!shown_) return;
    const auto [su, sv] = save_of(day_index);
    const double x = left + su, y = top + sv;
    // A ring like the eye's, an arrow down into it: this day's replay, out as a file.
    canvas.disc(x, y, kSaveRadius, kBadgeFill, 1);
    canvas.ring(x, y, kSaveRadius, 2.5, kSaveColour, 1);
    arrow(canvas, x, y, 3.2, 1, 1.1, kSaveColour);
}

void ReplayFileButtons::draw_open(Canvas& canvas, double left, double top) const {
    if (!shown_) return;
    const double x = left + kOpenU, y = top + kOpenV;
    canvas.disc(x, y + 3, kOpenRadius + 1.5, kOutline, 1);  // the art's drop shadow
    canvas.disc(x, y, kOpenRadius, kOpenShade, 1);
    canvas.disc(x, y - 3, kOpenRadius - 4, kOpenFill, 1);
    canvas.ring(x, y, kOpenRadius, 3, kOutline, 1);
    // An arrow up out of a tray: a replay in from a file.
    stroke(canvas, x - 9, y + 10, x + 9, y + 10, 2.2, kOutline);
    stroke(canvas, x - 9, y + 10, x - 9, y + 5, 2.2, kOutline);
    stroke(canvas, x + 9, y + 10, x + 9, y + 5, 2.2, kOutline);
    arrow(canvas, x, y - 2, 8, -1, 2.2, kOutline);
}

}  // namespace quenbalo::game
