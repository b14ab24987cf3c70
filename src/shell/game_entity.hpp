#pragma once

#include <string_view>

#include "platform/world.hpp"
#include "shell/game_state.hpp"

namespace quenbalo::game {

// Base of the game's entity kinds: reaches the GameState and keeps the rule that
// a sound is played only while sound is on (stopping never depends on it).
class GameEntity : public Entity {
  protected:
    GameState& gs() const { return world().state<GameState>(); }
    bool sound_on() const { return gs().musica == 1; }
    void play(std::string_view sound) const {
        if (sound_on()) world().audio().play(sound);
    }
    void play_looping(std::string_view sound) const {
        if (sound_on()) world().audio().loop(sound);
    }
    void stop(std::string_view sound) const { world().audio().stop(sound); }
};

}  // namespace quenbalo::game
