#pragma once

#include <functional>
#include <vector>

namespace quenbalo {

class Entity;

// Moments at fixed steps from the start; a looping timeline starts over after its last.
struct Timeline {
    struct Moment {
        int step;
        std::function<void(Entity&)> action;
    };
    std::vector<Moment> moments;  // in step order

    int length() const { return moments.empty() ? 0 : moments.back().step + 1; }
};

}  // namespace quenbalo
