#pragma once

#include <cstdint>
#include <filesystem>

namespace quenbalo::sdl {

// The page around the browser build (web/pre.js): after each drawn frame it learns
// the room and steps, for its loading screen and for the browser test; and when
// the game has ended, since a tab cannot close itself.
struct PageFrame {
    int room = 0;
    std::int64_t step = 0;       // steps run so far
    std::int64_t room_step = 0;  // of them, in this room
    std::int64_t taps = 0;       // taps the game has taken in
    int art_scale = 1;           // of the sheets drawn
};
void tell_page_frame(const PageFrame& frame);
void tell_page_ended(int code);
// The page asks the game to hold (a phone held upright, where the page asks for
// it sideways): no steps, as while hidden, until it is sideways again.
bool page_holds_game();
// The page fetches the assets the data file leaves out behind the boot screen
// and decodes the pictures on the browser's own threads (web/pre.js); a file
// asked for that is not on its way yet is fetched then. IMG_Load takes a
// decoded picture once it is there. A file that cannot come is Missing: the
// game's own read of it then names it. No file named is In: nothing to wait for.
enum class PageFile { OnTheWay, In, Missing };
PageFile page_file(const std::filesystem::path& file);

}  // namespace quenbalo::sdl
