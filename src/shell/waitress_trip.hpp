#pragma once

#include <string_view>

#include "platform/handle.hpp"
#include "platform/world.hpp"

namespace quenbalo::game {

// The waitress as her tap targets see her; the kind itself lives with the counter.
class Waitress {
  public:
    virtual ~Waitress() = default;
    // Starts her one walk, linear in time, from where she stands to (dest_x, dest_y).
    virtual void walk(std::string_view sprite, double facing, double dest_x, double dest_y,
                      double steps) = 0;
    // The arrival reset: standing animation, standing rate, facing left.
    virtual void stand() = 0;
};

// What one tap target contributes to a trip; positions in room units.
struct Trip {
    double facing_x = 0;
    double dest_x = 0, dest_y = 0;
    double ref_x = 0, ref_y = 0;  // the distance is measured to here, not to the destination
    bool zero_becomes_one = false;
    bool walk_on_equal = false;  // customers, bubbles and the bin walk when her x is equal
    std::string_view walk_sprite = "camarera_izquierda";
    Handle arrival;  // whose alarm 0 signals her arrival
};

// The common guard of every tap target: a panel or an opening banner is up.
bool input_locked(const World& world);

// Cancels the previous target's arrival, records this one in ultimo_objeto, turns and
// starts her walk, and sets the arrival alarm. Returns the arrival countdown (1 when her x
// equals the facing reference and no walk starts), so a target can arm its own alarms alike.
// A T of 0 that the target does not raise arms nothing: an alarm of 0 never fires.
double start_trip(World& world, const Trip& trip);

// She is on her way to her last target: its arrival is still to come.
bool waitress_walking(const World& world);

// The reset every arrival handler begins with.
void arrival_reset(World& world);

}  // namespace quenbalo::game
