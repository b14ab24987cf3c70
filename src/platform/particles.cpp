/*
 * Turns each burst into sparks that live a set number of steps. Stepping ages and moves them and
 * drops the expired ones, and drawing derives their fade from age over life without changing them.
 */
#include "platform/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenbalo {
namespace {

double size_factor(ParticleSize size) {
    switch (size) {
        case ParticleSize::Small:
            return 0.5;
        case ParticleSize::Medium:
            return 0.75;
        case ParticleSize::Large:
            return 1.0;
    }
    return 1.0;
}

}  // namespace

void Particles::burst(ParticleKind kind, double x, double y, ParticleSize size, Colour colour) {
    const double f = size_factor(size);
    if (kind == ParticleKind::Ring) {
        // A ring that widens and fades, with a second thinner echo behind it.
        sparks_.push_back({kind, x, y, 0, 0, 6 * f, 3.2 * f, 0, 22, colour});
        sparks_.push_back({kind, x, y, 0, 0, 2 * f, 2.4 * f, 0, 18, kWhite});
        return;
    }
    // Small gives 13 sparks, medium 16 (10.5 is cut to 10) and large 20.
    const int count = static_cast<int>(14 * f) + 6;
    for (int i = 0; i < count; ++i) {
        // Even spacing round the circle, with a little random turn so that the spokes look uneven.
        const double a = 2 * std::numbers::pi * i / count + random_.real(0.3);
        const double speed = (2.0 + random_.real(2.5)) * f;
        sparks_.push_back({kind, x, y, std::cos(a) * speed, std::sin(a) * speed,
                           2.5 * f + random_.real(1.5), 0, 0, 26 + random_.range(0, 10), colour});
    }
}

void Particles::step() {
    for (auto& s : sparks_) {
        ++s.age;
        s.x += s.vx;
        s.y += s.vy;
        if (s.kind == ParticleKind::Firework) {
            s.vx *= 0.94;
            s.vy = s.vy * 0.94 + 0.08;
        } else {
            s.radius += s.grow;
            // Growth shrinks by 8% a step, so a large ring starting at 6 stays below 6 + 3.2 /
            // 0.08 = 46.
            s.grow *= 0.92;
        }
    }
    // Removal at full age keeps the fade above zero for whatever is drawn after a step.
    std::erase_if(sparks_, [](const Spark& s) { return s.age >= s.life; });
}

void Particles::draw(Canvas& canvas) const {
    for (const auto& s : sparks_) {
        const double fade = 1.0 - static_cast<double>(s.age) / s.life;
        if (s.kind == ParticleKind::Ring) {
            canvas.ring(s.x, s.y, s.radius, std::max(1.5, 5.0 * fade), s.colour, fade);
        } else {
            canvas.disc(s.x, s.y, s.radius * (0.4 + 0.6 * fade), s.colour, fade);
        }
    }
}

}  // namespace quenbalo
