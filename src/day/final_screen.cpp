#include "day/final_screen.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/rooms.hpp"
#include "shell/screen_cover.hpp"

namespace quenbalo::game {
namespace {

constexpr const char* kApplause = "aplausos_largos_game_completed";

// Banknotes fall behind the panel and the girl, in front of the backdrop.
constexpr int kBanknoteDepth = 900;
constexpr int kPanelDepth = -5;
constexpr int kGirlDepth = -6;
constexpr int kButtonDepth = -10;

}  // namespace

void CartelGameCompleted::create() {
    set_sprite("cartel_game_completed");
    depth = kPanelDepth;
    xscale = 0;
    yscale = 0;
    tween_scale(0, 1, kPopSteps, tween::Curve::ElasticOut, kPopDelay);
    set_alarm(0, kApplauseAt);
    set_alarm(1, kBreathFrom);
    world().create_extra("final_summary", 0, 0);
    world().create_extra("confetti_fall", 0, 0);
}

void CartelGameCompleted::alarm(int n) {
    if (n == 0) play_looping(kApplause);
    if (n == 1) bucle_ = true;
}

void CartelGameCompleted::step() {
    if (bucle_) breath_.step(*this, kRamp);
}

void CartelGameCompleted::dump_fields(nlohmann::json& out) const {
    breath_.dump(out);
    out["bucle"] = bucle_;
}

void FinalChicaSaltando::create() {
    set_sprite("final_chica_saltando");
    depth = kGirlDepth;
    image_speed = kJumpSpeed;
}

void FinalChicaSaltando::alarm(int n) {
    if (n == 0) play("click");
}

void FinalChicaSaltando::tap(double, double) {
    stop(kApplause);
    set_alarm(0, 1);
    ir_a_room(world(), room_menu);
}

void BilleteClaro::create() {
    set_sprite("billete_claro");
    depth = kBanknoteDepth;
    y = kStartY;
    last_x_ = x;
    set_alarm(0, world().random().range(0, kLatestStart));
}

void BilleteClaro::alarm(int n) {
    if (n != 0) return;
    path_start(flutter(), world().random().real_range(kSlowest, kFastest), true);
}

// Leans into its sideways drift, as paper does.
void BilleteClaro::step() {
    constexpr double kLeanPerUnit = 6, kMostLean = 25;  // degrees
    angle = std::clamp(-(x - last_x_) * kLeanPerUnit, -kMostLean, kMostLean);
    last_x_ = x;
}

std::shared_ptr<const Path> BilleteClaro::flutter() {
    // Three full sways over a 660-unit drop: from 100 above the room to 80 below it.
    constexpr int kPoints = 48;
    constexpr double kDrop = 660, kSway = 36, kSways = 3;
    auto p = std::make_shared<Path>();
    for (int i = 0; i <= kPoints; ++i) {
        const double t = static_cast<double>(i) / kPoints;
        p->points.push_back({kSway * std::sin(2 * std::numbers::pi * kSways * t), kDrop * t});
    }
    return p;
}

void BtnMenu2::create() {
    set_sprite("btn_menu2");
    depth = kButtonDepth;
}

// The applause goes on until the menu's Play button silences it as the menu opens.
void BtnMenu2::tap(double, double) {
    play("click");
    world().goto_room(room_menu);
}

}  // namespace quenbalo::game
