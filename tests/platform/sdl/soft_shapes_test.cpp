/*
 * Checks the meshes built for soft-edged rings and discs without drawing them. The vertices of a
 * shape lie on circles around its centre, so alpha_by_radius can reduce a mesh to one alpha per
 * distance, which the tests compare with worked-out values. The last argument of the shape calls,
 * 0.5, is the size of a pixel in units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/sdl/soft_shapes.hpp"

namespace quenbalo::sdl {
namespace {

// Alpha of the mesh's vertices by distance from (x, y), rounded to 1/100 unit.
std::map<int, int> alpha_by_radius(const Mesh& mesh, float x, float y, std::size_t from = 0) {
    std::map<int, int> by_radius;
    for (std::size_t i = from; i < mesh.vertices.size(); ++i) {
        const SDL_Vertex& v = mesh.vertices[i];
        const int r =
            static_cast<int>(std::lround(std::hypot(v.position.x - x, v.position.y - y) * 100));
        // emplace keeps the first alpha seen at a radius, so a later vertex that differs fails the
        // check instead of replacing it.
        const auto [it, fresh] = by_radius.emplace(r, v.color.a);
        EXPECT_EQ(it->second, v.color.a) << "one alpha per radius";
    }
    return by_radius;
}

TEST(SoftShapesTest, RingIsASolidBandWithEdgesFadingOverAPixel) {
    Mesh mesh;
    // Radius 20 and width 4 put the edges at 18 and 22. Each fade spans one pixel centred on its
    // edge, 0.25 to either side, hence 17.75 to 18.25 and 21.75 to 22.25.
    add_ring(mesh, 100, 50, 20, 4, {255, 0, 0, 200}, 0.5f);
    EXPECT_EQ(alpha_by_radius(mesh, 100, 50),
              (std::map<int, int>{{1775, 0}, {1825, 200}, {2175, 200}, {2225, 0}}));
    for (const SDL_Vertex& v : mesh.vertices)
        EXPECT_EQ(v.color.r, 255);
}

TEST(SoftShapesTest, RingThinnerThanAPixelIsFainterNotGone) {
    Mesh mesh;
    // The band is narrower than the 0.5 pixel, so it shrinks to a single line at radius 10 with
    // alpha 200 * 0.2 / 0.5 = 80. It fades out 0.1 + 0.25 = 0.35 to each side.
    add_ring(mesh, 0, 0, 10, 0.2f, {255, 255, 255, 200}, 0.5f);
    EXPECT_EQ(alpha_by_radius(mesh, 0, 0), (std::map<int, int>{{965, 0}, {1000, 80}, {1035, 0}}));
}

TEST(SoftShapesTest, DiscIsSolidToItsEdgeThenFades) {
    Mesh mesh;
    add_disc(mesh, 10, 10, 3, {0, 255, 0, 255}, 0.5f);
    EXPECT_EQ(alpha_by_radius(mesh, 10, 10), (std::map<int, int>{{0, 255}, {275, 255}, {325, 0}}));
}

TEST(SoftShapesTest, ShapesShareOneMeshAndEachKeepsItsOwnVertices) {
    Mesh mesh;
    add_disc(mesh, 0, 0, 5, {255, 255, 255, 255}, 0.5f);
    const std::size_t first_vertices = mesh.vertices.size(), first_indices = mesh.indices.size();
    add_ring(mesh, 50, 50, 30, 3, {255, 255, 255, 255}, 0.5f);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // The ring's indices must be shifted by the vertices already in the mesh, or its triangles
    // would be drawn with the disc's corners.
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto index = static_cast<std::size_t>(mesh.indices[i]);
        if (i < first_indices) {
            EXPECT_LT(index, first_vertices);
        } else {
            EXPECT_GE(index, first_vertices);
            EXPECT_LT(index, mesh.vertices.size());
        }
    }
    // A bigger circle gets more segments, within bounds.
    EXPECT_LT(circle_segments(5, 0.5f), circle_segments(30, 0.5f));
    EXPECT_EQ(circle_segments(0.1f, 0.5f), 24);
    EXPECT_EQ(circle_segments(1000, 0.5f), 160);
}

}  // namespace
}  // namespace quenbalo::sdl
