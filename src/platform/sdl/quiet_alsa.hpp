#pragma once

#include <memory>

namespace quenbalo::sdl {

// While it lives, and after for as long as SDL keeps the library loaded, the
// ALSA library's own error lines go nowhere: a machine without a sound card
// gets eight of them before SDL fails, and the game says in one line of its
// own that it runs silent. Nothing happens where ALSA is not there.
class QuietAlsa {
  public:
    QuietAlsa();

  private:
    struct Closer {
        void operator()(void* library) const;
    };
    std::unique_ptr<void, Closer> library_;
};

}  // namespace quenbalo::sdl
