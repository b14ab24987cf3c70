#pragma once

#include "board_service.hpp"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace board {

struct HttpSettings {
    std::string bind = "127.0.0.1";
    int port = 8787;           // 0: any free port
    std::string origin = "*";  // the page's origin, for CORS
    unsigned threads = 16;     // connections served at once
    int io_timeout_s = 5;      // a client that sends or reads slower is cut off
};

inline constexpr std::size_t kMostBodyBytes = 64 * 1024;

// The routes over HTTP/1.1. `listen` blocks until `stop` (from any thread or a signal).
class HttpServer {
  public:
    HttpServer(BoardService& service, HttpSettings settings);
    ~HttpServer();

    // The port bound, or -1 with `error` set.
    int bind(std::string& error);
    void listen();
    void stop();

  private:
    BoardService& service_;
    HttpSettings settings_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace board
