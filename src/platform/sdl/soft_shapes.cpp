/*
 * Builds rings and discs as triangles and appends them to a mesh, so that many shapes can share
 * one draw call. The two shapes choose radii and alphas; add_bands() turns these into vertices,
 * and the soft edge comes from the renderer blending vertex colours between a solid circle and a
 * clear one.
 */
#include "platform/sdl/soft_shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quenbalo::sdl {
namespace {

SDL_Color with_alpha(SDL_Color c, float scale) {
    c.a = static_cast<Uint8>(std::lround(c.a * std::clamp(scale, 0.0f, 1.0f)));
    return c;
}

// Concentric circles of vertices, one per radius at each segment, joined into quads.
template <std::size_t N>
void add_bands(Mesh& mesh, float x, float y, const std::array<float, N>& radii,
               const std::array<SDL_Color, N>& colours, int segments) {
    // Indices count from the vertices already in the mesh; radius j of segment k is at first + k *
    // N + j.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int k = 0; k < segments; ++k) {
        const double a = 2 * std::numbers::pi * k / segments;
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        for (std::size_t j = 0; j < N; ++j)
            mesh.vertices.push_back({{x + c * radii[j], y + s * radii[j]}, colours[j], {0, 0}});
    }
    const int n = static_cast<int>(N);
    for (int k = 0; k < segments; ++k) {
        // The modulo joins the last segment to the first, closing the circle without repeated
        // vertices.
        const int here = first + k * n, next = first + ((k + 1) % segments) * n;
        for (int j = 0; j + 1 < n; ++j) {
            mesh.indices.insert(mesh.indices.end(), {here + j, here + j + 1, next + j + 1, here + j,
                                                     next + j + 1, next + j});
        }
    }
}

}  // namespace

// About one segment per three pixels of edge. Radius 40 with feather 1 gives ceil(83.8) = 84;
// radius 5 would give 11 and is raised to 24.
int circle_segments(float radius, float feather) {
    const float pixels = radius / std::max(feather, 0.01f);
    const int wanted = static_cast<int>(std::ceil(2 * std::numbers::pi * pixels / 3));
    return std::clamp(wanted, 24, 160);
}

void add_ring(Mesh& mesh, float x, float y, float radius, float thickness, SDL_Color colour,
              float feather) {
    const float inner = std::max(0.0f, radius - thickness / 2);
    const float outer = radius + thickness / 2;
    const float half = feather / 2;
    float mid_in = inner + half, mid_out = outer - half;
    float strength = 1;
    if (mid_in > mid_out) {
        // Thinner than a pixel: no solid band, just fainter.
        mid_in = mid_out = (inner + outer) / 2;
        // Radius 10, thickness 0.5, feather 1: the edges 9.75 and 10.25 meet at 10 with strength
        // 0.5.
        strength = (outer - inner) / feather;
    }
    const SDL_Color solid = with_alpha(colour, strength), clear = with_alpha(colour, 0);
    add_bands<4>(mesh, x, y, {std::max(0.0f, inner - half), mid_in, mid_out, outer + half},
                 {clear, solid, solid, clear}, circle_segments(outer, feather));
}

void add_disc(Mesh& mesh, float x, float y, float radius, SDL_Color colour, float feather) {
    const float half = feather / 2;
    // A disc smaller than half the feather fades likewise: radius 0.25 with feather 1 gets half
    // its alpha, while larger ones clamp to full.
    const SDL_Color solid = with_alpha(colour, radius / half), clear = with_alpha(colour, 0);
    // The centre is a circle of radius 0: its triangles fold to a fan.
    add_bands<3>(mesh, x, y, {0.0f, std::max(0.0f, radius - half), radius + half},
                 {solid, solid, clear}, circle_segments(radius, feather));
}

}  // namespace quenbalo::sdl
