#pragma once

#include <vector>

namespace quenbalo {

struct Point {
    double x = 0, y = 0;
};

// A polyline an entity can follow, placed relative to where the entity starts it.
struct Path {
    std::vector<Point> points;

    double length() const;
    Point at(double distance) const;  // offset from the first point, clamped to the ends
};

}  // namespace quenbalo
