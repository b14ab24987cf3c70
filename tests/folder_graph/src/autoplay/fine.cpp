// Only what the graph allows: another folder's public headers, the shell, the platform.
#include "counter/counter.hpp"
#include "customers/customers.hpp"
#include "platform/world.hpp"
#include "shell/game_state.hpp"
