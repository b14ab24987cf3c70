#pragma once

#include <optional>
#include <string>

#include <SDL.h>

#include "platform/sdl/sound_loading.hpp"
#include "platform/sdl/sprite_sheets.hpp"

namespace quenbalo::sdl {

// What the window loads behind the game, and which room needs what: the
// boot room (0) only the first frame's pictures, in before it starts; every
// other room its own pictures (see SheetLoading) and the sounds. Waiting is
// wall-clock only: the steps stay the same as in a headless run.
class AssetLoading {
  public:
    AssetLoading(SheetLoading& pictures, SoundLoading& sounds);
    // Before any decoding starts: big blocks go back to the system once freed.
    static void keep_big_blocks_apart();

    // Takes in what finished loading, without waiting; `pictures_arrived` says
    // whether the pictures changed (a sheet in or let go: what is on screen may
    // look different then).
    std::optional<std::string> poll(SDL_Renderer* renderer, bool& pictures_arrived);
    // A frame is on screen: from the first, the rest loads behind the game.
    void shown() {
        if (behind_) return;
        behind_ = true;
        pictures_.start_behind();
        sounds_.start();
    }
    // Whether a room can take its step without waiting.
    bool ready_for(int room) const {
        return pictures_.ready_for(room) && (room == 0 || sounds_.done());
    }
    // A room's step comes, with the room announced next and whether the room
    // is out of sight: what none of them shows is let go.
    void stepping(int room, int ahead = -1, bool hidden = false) {
        pictures_.stepping(room, ahead, hidden);
    }
    // A drawn step, the room's first or not: what it draws and is not in loads now.
    std::optional<std::string> drawn(SDL_Renderer* renderer, const DrawList& list,
                                     bool room_starts) {
        return pictures_.load_drawn(renderer, list.commands(), room_starts);
    }
    // Waits until a room's assets are in.
    std::optional<std::string> wait_for(int room, SDL_Renderer* renderer);
    // At the end: lets the pictures go and checks every file not loaded yet,
    // so that a damaged file is named even after a short run.
    std::optional<std::string> finish(SDL_Renderer* renderer);
    bool all_in() const { return pictures_.done() && sounds_.done(); }
    SheetLoading& pictures() { return pictures_; }

  private:
    void give_back_decoding_memory();

    SheetLoading& pictures_;
    SoundLoading& sounds_;
    std::size_t seen_arrivals_ = 0;
    bool busy_ = true;  // loading since the memory was last given back
    bool behind_ = false;
};

}  // namespace quenbalo::sdl
