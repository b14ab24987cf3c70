/*
 * Draws the drink's progress over the machine without owning any of it: the ticks come from
 * DrinkMachine and readiness from the pick-up being visible. step() only advances the counters for
 * pulse, pop and glow, and draw() turns them into scales and opacity.
 */
#include "counter/brew_gauge.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "counter/drink_machine.hpp"
#include "counter/drink_pickup.hpp"

namespace quenbalo::game {
namespace {
constexpr int kGaugeDepth = 8;                 // over the machine and the drink in its niche
constexpr double kGaugeDx = 5, kGaugeDy = 10;  // the slot in the machine's front
constexpr int kPopSteps = 20;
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
    // Starting from the current count keeps taps made before the gauge existed from setting off a
    // pulse.
    taps_ = world().taps_dispatched();
}

void BrewGauge::step() {
    ++age_;
    const bool waiting = drink_waiting(world());
    ready_for_ = waiting ? ready_for_ + 1 : 0;
    if (pulse_ > 0) --pulse_;
    // The counters above must run before this return, or a pulse would freeze until the next tap.
    // Several taps within one step count as one.
    if (world().taps_dispatched() == taps_) return;
    taps_ = world().taps_dispatched();
    const Entity* pickup = world().first("comida0");
    if (pickup != nullptr && !waiting && pickup->contains(world().pointer().x, world().pointer().y))
        pulse_ = kPulseSteps;
}

void BrewGauge::draw(Canvas& canvas) {
    const auto* machine = dynamic_cast<const DrinkMachine*>(world().first("maquina_bebidas"));
    if (machine == nullptr || !machine->visible) return;
    const bool waiting = drink_waiting(world());
    SpriteDraw gauge;
    gauge.sprite = world().sprites().find("brew_gauge");
    gauge.frame = level(machine->brewed(), waiting);
    gauge.x = machine->x + kGaugeDx;
    gauge.y = machine->y + kGaugeDy;
    if (pulse_ > 0) {
        const double s = 1 + 0.18 * std::sin(static_cast<double>(pulse_) * 0.8);
        gauge.xscale = gauge.yscale = s;
    }
    canvas.sprite(gauge);
    if (!waiting) return;
    const Entity* pickup = world().first("comida0");
    if (pickup == nullptr) return;
    // Ready: a soft glow round the drink, and a pop the moment it shows.
    const double glow = 0.5 + 0.3 * std::sin(age_ * 0.15);
    canvas.ring(pickup->x, pickup->y - 5, 30, 4, kGlow, glow);
    if (ready_for_ < kPopSteps) {  // drawn larger over the drink, so it covers it
        SpriteDraw pop;
        pop.sprite = pickup->sprite;
        pop.x = pickup->x;
        pop.y = pickup->y;
        // Half a sine wave: scale 1 at the start, 1.2 after 10 steps and back towards 1 by step
        // 20, without going below 1.
        pop.xscale = pop.yscale =
            1 + 0.2 * std::sin(std::numbers::pi * ready_for_ / static_cast<double>(kPopSteps));
        canvas.sprite(pop);
    }
}

}  // namespace quenbalo::game
