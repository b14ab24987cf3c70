// The common layer including a game folder.
#include "trophies/trophies.hpp"
