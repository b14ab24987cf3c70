#include "board_options.hpp"

#include <charconv>

namespace board {

const char* const kBoardUsage =
    "usage: quenbalo-board [--port P] [--bind ADDR] [--data DIR] [--database URL]\n"
    "                      [--workers N] [--queue N] [--rate N] [--verify-ms N]\n"
    "                      [--threads N] [--timeout S] [--origin ORIGIN] [--assets DIR]\n"
    "                      [--help]\n"
    "  --port P        port to listen on (default 8787; 0 picks a free one)\n"
    "  --bind ADDR     address to listen on (default 127.0.0.1)\n"
    "  --data DIR      folder of the SQLite database (default ./board-data)\n"
    "  --database URL  a postgresql:// address instead of SQLite (or QUENBALO_BOARD_DATABASE)\n"
    "  --workers N     replays verified at once (default one a core)\n"
    "  --queue N       replays waiting to be verified before 503 (default 256)\n"
    "  --rate N        uploads a minute per client and per address (default 30)\n"
    "  --verify-ms N   time one replay may take to verify (default 2000)\n"
    "  --threads N     connections served at once (default 16)\n"
    "  --timeout S     seconds a client may take to send or read (default 5)\n"
    "  --origin ORIGIN the page's origin for CORS (default *)\n"
    "  --assets DIR    the game's data files, to play replays with (default: the game's own)\n";

namespace {

template <class T>
bool number(const std::string& text, T lo, T hi, T& out) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

OptionsOrError bad(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

OptionsOrError parse_board_options(const std::vector<std::string>& args, const char* env_database) {
    BoardOptions o;
    if (env_database && *env_database) o.database = env_database;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            o.help = true;
            continue;
        }
        if (i + 1 >= args.size()) return bad(a + " needs a value");
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--port") {
            ok = number(v, 0, 65535, o.http.port);
        } else if (a == "--bind") {
            ok = !v.empty();
            o.http.bind = v;
        } else if (a == "--data") {
            ok = !v.empty();
            o.data_dir = v;
        } else if (a == "--database") {
            ok = v.rfind("postgresql://", 0) == 0 || v.rfind("postgres://", 0) == 0;
            o.database = v;
        } else if (a == "--workers") {
            ok = number(v, 1u, 256u, o.workers);
        } else if (a == "--queue") {
            ok = number<std::size_t>(v, 1, 100000, o.queue);
        } else if (a == "--rate") {
            ok = number(v, 1.0, 1e9, o.uploads_per_minute);
        } else if (a == "--verify-ms") {
            ok = number(v, 10, 600000, o.verify_ms);
        } else if (a == "--threads") {
            ok = number(v, 1u, 1024u, o.http.threads);
        } else if (a == "--timeout") {
            ok = number(v, 1, 600, o.http.io_timeout_s);
        } else if (a == "--assets") {
            ok = !v.empty();
            o.assets = v;
        } else if (a == "--origin") {
            ok = !v.empty() && v.find_first_of("\r\n") == std::string::npos;
            o.http.origin = v;
        } else {
            return bad("unknown option " + a);
        }
        // Never echo a database address: it may hold a password.
        if (!ok)
            return bad(a == "--database" ? "--database takes a postgresql:// address"
                                         : "bad value for " + a + ": " + v);
    }
    return {o, {}};
}

}  // namespace board
