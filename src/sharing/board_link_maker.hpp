#pragma once

#include <filesystem>
#include <memory>

#include "board/board_address.hpp"
#include "platform/assets.hpp"
#include "platform/board_link.hpp"
#include "replay/replay_run.hpp"

namespace quenbalo::board {

// The link to the board at `address`, sending the days kept in `replays`: from a thread of its
// own in the window, by the browser's fetch in the page.
std::unique_ptr<BoardLink> make_board_link(const BoardAddress& address,
                                           const std::filesystem::path& replays,
                                           const Assets& assets,
                                           const replay::ReplayRun::Game& game);

}  // namespace quenbalo::board
