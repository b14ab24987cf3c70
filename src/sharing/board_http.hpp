#pragma once

#include <memory>
#include <string>

namespace quenbalo::board {

// What the board's sender asks of HTTP: one client for one origin. It lives in
// a module of its own (src/sharing/http_module/), loaded the first time a board
// is used, so that the TLS and compression libraries under it are neither
// loaded nor started at every start of the game.
struct BoardAnswer {
    int status = 0;  // 0: the board was not reached
    std::string body;
};

class BoardHttp {
  public:
    virtual ~BoardHttp() = default;
    virtual BoardAnswer post(const std::string& path, const std::string& body,
                             const std::string& content_type) = 0;
    virtual BoardAnswer get(const std::string& path) = 0;
};

// The module's one entry point: a client of `origin` (scheme://host:port),
// checking the server's certificate when `tls`; null when none can be made.
// Ownership passes to the caller, who wraps it at once.
using BoardHttpOpen = BoardHttp* (*)(const char* origin, bool tls);
inline constexpr const char* kBoardHttpEntry = "quenbalo_board_http_open";

}  // namespace quenbalo::board
