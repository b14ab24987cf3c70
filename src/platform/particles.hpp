#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/colour.hpp"
#include "platform/random.hpp"

namespace quenbalo {

enum class ParticleKind { Ring, Firework };
enum class ParticleSize { Small, Medium, Large };

// Short-lived bursts drawn above every entity. They have their own random
// source so that their looks never shift the game's own draws.
class Particles {
  public:
    explicit Particles(std::uint64_t seed) : random_(seed) {}

    void burst(ParticleKind kind, double x, double y, ParticleSize size, Colour colour);
    void step();
    void draw(Canvas& canvas) const;
    void clear() { sparks_.clear(); }
    std::size_t count() const { return sparks_.size(); }

  private:
    struct Spark {
        ParticleKind kind;
        double x, y, vx, vy;
        double radius, grow;
        int age, life;
        Colour colour;
    };
    std::vector<Spark> sparks_;
    Random random_;
};

}  // namespace quenbalo
