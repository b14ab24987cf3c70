// The board over real sockets on loopback: what any client, careful or not, meets.
#include "board_process.hpp"
#include "http_server.hpp"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

namespace board {
namespace {

class HttpTest : public ::testing::Test {
  protected:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("board-http-" + std::to_string(std::random_device{}()));
    void TearDown() override { std::filesystem::remove_all(dir_); }
};

int connect_to(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

TEST_F(HttpTest, AnswersBadRequestsPlainlyAndTheBrowserAsked) {
    BoardProcess board({"--data", dir_.string(), "--origin", "https://play.example"});
    ASSERT_GT(board.port(), 0);
    httplib::Client client("127.0.0.1", board.port());

    const auto health = client.Get("/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->get_header_value("Access-Control-Allow-Origin"), "https://play.example");

    const auto preflight = client.Options("/v1/replays");
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("POST"),
              std::string::npos);

    const struct {
        std::string body;
        int status;
    } posts[] = {
        {"not json", 400},
        {R"({"player":"Ana","client":"0123456789abcdef0123456789abcdef","replay":"x"})", 422},
        {std::string(kMostBodyBytes + 1, 'x'), 413},
    };
    for (const auto& p : posts) {
        const auto r = client.Post("/v1/replays", p.body, "application/json");
        ASSERT_TRUE(r) << p.status;
        EXPECT_EQ(r->status, p.status) << r->body;
        EXPECT_NE(r->body.find("\"error\""), std::string::npos) << r->body;
    }
    const auto missing = client.Get("/v1/nothing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(HttpTest, ASlowClientIsCutOffAndOthersAreStillServed) {
    BoardProcess board({"--data", dir_.string(), "--timeout", "1", "--threads", "4"});
    ASSERT_GT(board.port(), 0);
    const int slow = connect_to(board.port());
    ASSERT_GE(slow, 0);
    const std::string half = "POST /v1/replays HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{";
    ASSERT_EQ(send(slow, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));

    httplib::Client client("127.0.0.1", board.port());
    const auto health = client.Get("/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);

    // The server gives up on the rest of the body and closes: read until it does. The receive
    // timeout only bounds a broken server, it is not what the test waits for.
    timeval bound{60, 0};
    setsockopt(slow, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    char buf[512];
    ssize_t n = 0;
    while ((n = recv(slow, buf, sizeof buf, 0)) > 0) {
    }
    EXPECT_EQ(n, 0) << "the connection was closed by the server";
    close(slow);
}

TEST_F(HttpTest, ManyConnectionsAtOnceAreAllAnswered) {
    BoardProcess board({"--data", dir_.string(), "--threads", "8"});
    ASSERT_GT(board.port(), 0);
    constexpr int kClients = 64;
    std::atomic<int> answered{0};
    std::vector<std::jthread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", board.port());
            client.set_read_timeout(60, 0);
            for (int k = 0; k < 5; ++k) {
                const auto r = client.Get("/v1/boards/day/1");
                if (r && r->status == 200) ++answered;
            }
        });
    }
    clients.clear();
    EXPECT_EQ(answered.load(), kClients * 5);
}

}  // namespace
}  // namespace board
