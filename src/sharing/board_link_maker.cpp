#include "sharing/board_link_maker.hpp"

#ifdef __EMSCRIPTEN__
#include "sharing/page_board_sender.hpp"
#else
#include "sharing/board_sender.hpp"
#endif

namespace quenbalo::board {

std::unique_ptr<BoardLink> make_board_link(const BoardAddress& address,
                                           const std::filesystem::path& replays,
                                           const Assets& assets,
                                           const replay::ReplayRun::Game& game) {
#ifdef __EMSCRIPTEN__
    // The board verifies every upload; the page keeps its one thread for the game.
    (void)assets, (void)game;
    return std::make_unique<PageBoardSender>(address, replays);
#else
    return std::make_unique<BoardSender>(address, replays, assets, game);
#endif
}

}  // namespace quenbalo::board
