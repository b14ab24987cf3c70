// A game folder calling the window library itself.
#include <SDL.h>
