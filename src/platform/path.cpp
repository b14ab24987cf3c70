/*
 * Measures a polyline and finds the point at a distance along it by using up segment lengths in
 * turn.
 */
#include "platform/path.hpp"

#include <cmath>

namespace quenbalo {

double Path::length() const {
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return total;
}

Point Path::at(double distance) const {
    if (points.empty()) return {};
    const Point& first = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        const double seg = std::hypot(b.x - a.x, b.y - a.y);
        // On (10,0), (20,0), (20,10), distance 15 leaves 5 for the second segment and gives the
        // offset (10,5). The seg > 0 test avoids dividing by zero on repeated points.
        if (distance <= seg && seg > 0) {
            const double f = distance / seg;
            return {a.x + (b.x - a.x) * f - first.x, a.y + (b.y - a.y) * f - first.y};
        }
        distance -= seg;
    }
    return {points.back().x - first.x, points.back().y - first.y};
}

}  // namespace quenbalo
