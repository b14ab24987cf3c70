#pragma once

namespace quenbalo::sdl {

// Whether the display carries out a window's fullscreen request. On X11 that
// takes a window manager that says it follows the desktop conventions; without
// one the request changes nothing but SDL's idea of the window's size. Other
// drivers are taken at their word. Call once SDL's video is up.
bool fullscreen_is_carried_out();

}  // namespace quenbalo::sdl
