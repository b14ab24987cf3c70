#include "sharing/board_link_maker.hpp"

#ifndef __EMSCRIPTEN__
#include "sharing/board_sender.hpp"
#endif

namespace quenbalo::board {

std::unique_ptr<BoardLink> make_board_link(const BoardAddress& address,
                                           const std::filesystem::path& replays,
                                           const Assets& assets,
                                           const replay::ReplayRun::Game& game) {
#ifdef __EMSCRIPTEN__
    (void)address, (void)replays, (void)assets, (void)game;
    return nullptr;
#else
    return std::make_unique<BoardSender>(address, replays, assets, game);
#endif
}

}  // namespace quenbalo::board
