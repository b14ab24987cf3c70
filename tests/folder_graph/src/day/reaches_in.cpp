// A day file that reaches into the counter's private header.
#include "counter/counter.hpp"
#include "counter/tray.hpp"
