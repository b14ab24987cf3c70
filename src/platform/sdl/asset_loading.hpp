#pragma once

#include <optional>
#include <string>

#include <SDL.h>

#include "platform/sdl/sound_loading.hpp"
#include "platform/sdl/sprite_sheets.hpp"

namespace quenbalo::sdl {

// What the window loads behind the boot screen, and which room needs what.
// The boot room (0) needs only the first frame's pictures, in before it starts;
// every other room needs everything. Waiting is wall-clock only: the steps
// stay the same as in a headless run.
class AssetLoading {
  public:
    AssetLoading(SheetLoading& pictures, SoundLoading& sounds);
    // Before any decoding starts: big blocks go back to the system once freed.
    static void keep_big_blocks_apart();

    // Takes in what finished loading, without waiting; `pictures_arrived` says
    // whether a sheet came in (what is on screen may look different then).
    std::optional<std::string> poll(SDL_Renderer* renderer, bool& pictures_arrived);
    // Whether a room can take its step without waiting.
    bool ready_for(int room) const { return room == 0 ? pictures_.first_in() : all_in(); }
    // A room's step comes: past the boot room, its pictures are let go.
    void stepping(int room) {
        if (room != 0) pictures_.release_first();
    }
    // Waits until a room's assets are in.
    std::optional<std::string> wait_for(int room, SDL_Renderer* renderer);
    // Waits for everything, so that a damaged file is named even after a short run.
    std::optional<std::string> finish(SDL_Renderer* renderer);
    bool all_in() const { return pictures_.done() && sounds_.done(); }
    SheetLoading& pictures() { return pictures_; }

  private:
    void give_back_decoding_memory();

    SheetLoading& pictures_;
    SoundLoading& sounds_;
    bool trimmed_ = false;
};

}  // namespace quenbalo::sdl
