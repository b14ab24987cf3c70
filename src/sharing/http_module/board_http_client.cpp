// The board's HTTP client, built as a module the game loads only once a board
// is used: the HTTP library, and OpenSSL under it, come in with it.
#include <httplib.h>

#include "sharing/board_http.hpp"

namespace {

using quenbalo::board::BoardAnswer;

BoardAnswer answer_of(const httplib::Result& r) {
    return r ? BoardAnswer{r->status, r->body} : BoardAnswer{};
}

class Client final : public quenbalo::board::BoardHttp {
  public:
    Client(const char* origin, bool tls) : http_(origin) {
        http_.set_connection_timeout(3, 0);
        http_.set_read_timeout(10, 0);
        http_.set_write_timeout(10, 0);
        if (tls) http_.enable_server_certificate_verification(true);
    }
    bool usable() const { return http_.is_valid(); }
    BoardAnswer post(const std::string& path, const std::string& body,
                     const std::string& content_type) override {
        return answer_of(http_.Post(path, body, content_type));
    }
    BoardAnswer get(const std::string& path) override { return answer_of(http_.Get(path)); }

  private:
    httplib::Client http_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) quenbalo::board::BoardHttp*
quenbalo_board_http_open(const char* origin, bool tls) {
    try {
        auto client = std::make_unique<Client>(origin, tls);
        return client->usable() ? client.release() : nullptr;
    } catch (...) {
        return nullptr;  // nothing thrown may cross into the game
    }
}
