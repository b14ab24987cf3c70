// The score board: verifies each uploaded day by playing it again, keeps what verifies.
#include "board_options.hpp"
#include "game_verifier.hpp"
#include "postgres_store.hpp"
#include "sqlite_store.hpp"

#include <pthread.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {

std::unique_ptr<board::Store> open_store(const board::BoardOptions& o, unsigned connections) {
    if (!o.database.empty()) return std::make_unique<board::PostgresStore>(o.database, connections);
    std::filesystem::create_directories(o.data_dir);
    return std::make_unique<board::SqliteStore>(std::filesystem::path(o.data_dir) / "board.sqlite");
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed =
        board::parse_board_options({argv + 1, argv + argc}, std::getenv("QUENBALO_BOARD_DATABASE"));
    if (!parsed.options) {
        std::cerr << "quenbalo-board: " << parsed.error << "\n" << board::kBoardUsage;
        return 2;
    }
    const board::BoardOptions& o = *parsed.options;
    if (o.help) {
        std::cout << board::kBoardUsage;
        return std::cout.flush() ? 0 : 1;
    }
    // Signals go to one thread that stops the server; the others never see them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const unsigned workers =
        o.workers ? o.workers : std::max(1u, std::thread::hardware_concurrency());
    try {
        // Writes queue on the database anyway; a few connections keep it busy, and many servers
        // on one database must stay under its connection limit.
        const auto store = open_store(o, std::min(o.http.threads, 8u));
        const board::GameVerifier verifier(o.assets.empty() ? board::default_asset_dir()
                                                            : o.assets);
        board::VerifyPool pool([&verifier](const std::string& replay,
                                           auto deadline) { return verifier(replay, deadline); },
                               workers, o.queue, std::chrono::milliseconds(o.verify_ms));
        board::RateLimit limit(o.uploads_per_minute, o.uploads_per_minute);
        board::BoardService service(*store, pool, limit, board::game_version(),
                                    [] { return static_cast<long long>(std::time(nullptr)); });
        board::HttpServer server(service, o.http);
        std::string error;
        const int port = server.bind(error);
        if (port < 0) {
            std::cerr << "quenbalo-board: " << error << "\n";
            return 1;
        }
        std::jthread stopper([&server, stop_signals] {
            int signal = 0;
            sigwait(&stop_signals, &signal);
            server.stop();
        });
        std::cout << "quenbalo-board: listening on http://" << o.http.bind << ":" << port << " ("
                  << (o.database.empty() ? "SQLite in " + o.data_dir : std::string("PostgreSQL"))
                  << ", " << workers << " verifiers)" << std::endl;
        server.listen();
        pthread_kill(stopper.native_handle(), SIGTERM);  // a stop from elsewhere frees the waiter
    } catch (const std::exception& e) {
        std::cerr << "quenbalo-board: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
