#include "counter/brew_gauge.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "counter/counter.hpp"
#include "counter/drink_machine.hpp"
#include "counter/drink_pickup.hpp"
#include "platform/kind_cast.hpp"

namespace quenbalo::game {
namespace {
constexpr int kGaugeDepth = 8;                 // over the machine and the drink in its niche
constexpr double kGaugeDx = 5, kGaugeDy = 10;  // the slot in the machine's front
constexpr int kPopSteps = 20;
constexpr int kNotYetFrame = BrewGauge::kLevels + 1;
constexpr int kBlinkSteps = 6;
constexpr Colour kGlow = 0x3cc9ff;  // sunshine, as 0xBBGGRR
}  // namespace

int BrewGauge::level(int ticks, bool drink_waiting) {
    if (drink_waiting) return kLevels;
    // The top frame is kept for a waiting drink, so ticks alone stop one short: 85 * 24 / 170
    // gives 12, and 169 ticks give 23.
    return std::clamp(ticks * kLevels / DrinkMachine::kTicks, 0, kLevels - 1);
}

void BrewGauge::create() {
    depth = kGaugeDepth;
    taps_ = world().taps_dispatched();
    pickup_ = world().kind_id("comida0");
    machine_ = world().kind_id("maquina_bebidas");
}

void BrewGauge::step() {
    ++age_;
    const bool waiting = drink_waiting(world(), pickup_);
    ready_for_ = waiting ? ready_for_ + 1 : 0;
    if (pulse_ > 0) --pulse_;
    if (world().taps_dispatched() == taps_) return;
    taps_ = world().taps_dispatched();
    const Entity* pickup = world().first(pickup_);
    if (pickup != nullptr && !waiting && pickup->contains(world().pointer().x, world().pointer().y))
        pulse_ = kPulseSteps;
}

void BrewGauge::draw(Canvas& canvas) {
    const auto* machine = kind_cast<DrinkMachine>(world().first(machine_));
    if (machine == nullptr || !machine->visible) return;
    const bool waiting = drink_waiting(world(), pickup_);
    SpriteDraw gauge;
    gauge.sprite = world().sprites().find("brew_gauge");
    gauge.frame = level(machine->ticks(), waiting);
    gauge.x = machine->x + kGaugeDx;
    gauge.y = machine->y + kGaugeDy;
    if (pulse_ > 0) {  // not yet: it swells, blinking red
        const double s = 1 + 0.25 * std::abs(std::sin(static_cast<double>(pulse_) * 0.4));
        gauge.xscale = gauge.yscale = s;
        if ((pulse_ / kBlinkSteps) % 2 == 1) gauge.frame = kNotYetFrame;
    }
    canvas.sprite(gauge);
    if (!waiting) return;
    const Entity* pickup = world().first(pickup_);
    if (pickup == nullptr) return;
    // Ready: a soft glow round the drink, and a pop the moment it shows.
    const double glow = 0.5 + 0.3 * std::sin(age_ * 0.15);
    canvas.ring(pickup->x, pickup->y - 5, 30, 4, kGlow, glow);
    if (ready_for_ < kPopSteps) {  // drawn larger over the drink, so it covers it
        SpriteDraw pop;
        pop.sprite = pickup->sprite;
        pop.x = pickup->x;
        pop.y = pickup->y;
        pop.xscale = pop.yscale =
            1 + 0.2 * std::sin(std::numbers::pi * ready_for_ / static_cast<double>(kPopSteps));
        canvas.sprite(pop);
    }
}

}  // namespace quenbalo::game
