#pragma once

#include <vector>

#include <SDL.h>

namespace quenbalo::sdl {

// Triangles for SDL_RenderGeometry, untextured, coloured per vertex.
struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// Edges fade out over `feather` units, about one screen pixel, so that rings
// and discs look smooth at any size and scale.

// A band `thickness` wide centred on `radius`.
void add_ring(Mesh& mesh, float x, float y, float radius, float thickness, SDL_Color colour,
              float feather);
void add_disc(Mesh& mesh, float x, float y, float radius, SDL_Color colour, float feather);

// Enough segments that the edge looks round at this size.
int circle_segments(float radius, float feather);

}  // namespace quenbalo::sdl
