#include "board/board_link_maker.hpp"

#ifndef __EMSCRIPTEN__
#include "board/board_sender.hpp"
#endif

namespace quenbalo::board {

std::unique_ptr<BoardLink> make_board_link(const BoardAddress& address,
                                           const std::filesystem::path& replays,
                                           const Assets& assets) {
#ifdef __EMSCRIPTEN__
    (void)address, (void)replays, (void)assets;
    return nullptr;
#else
    return std::make_unique<BoardSender>(address, replays, assets);
#endif
}

}  // namespace quenbalo::board
