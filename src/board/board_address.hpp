#pragma once

#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace quenbalo::board {

// Where the online score board answers: http only on this machine's loopback, https elsewhere.
struct BoardAddress {
    bool tls = false;
    std::string host;
    int port = 0;
    std::string prefix;  // a path the board's routes sit under, "" or "/..." without a final '/'

    std::string origin() const;  // scheme://host:port, for the HTTP client
};

// The address from the command line or the build; its error is one line that names the fault
// and never repeats what follows the host (a query might hold something private).
Result<BoardAddress> parse_board_address(std::string_view text);

}  // namespace quenbalo::board
