// Sends real replays to a running board from many clients at once and reports what it measured:
// replays verified a second, the answer times, and the hashes of the uploads it acknowledged.
//   board_load --port P --replays DIR [--clients 50] [--count 2000] [--acked FILE]
#include "content_hash.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

struct Settings {
    int port = 0;
    std::string replays;
    int clients = 50;
    int count = 2000;
    std::string acked;
};

bool parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        int n = 0;
        const bool num = std::from_chars(v.data(), v.data() + v.size(), n).ec == std::errc();
        if (a == "--port" && num)
            s.port = n;
        else if (a == "--clients" && num && n > 0)
            s.clients = n;
        else if (a == "--count" && num && n > 0)
            s.count = n;
        else if (a == "--replays")
            s.replays = v;
        else if (a == "--acked")
            s.acked = v;
        else
            return false;
    }
    return s.port > 0 && !s.replays.empty();
}

std::vector<std::string> read_replays(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".jsonl") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

std::string client_id(int n) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", n + 1);
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!parse(argc, argv, s)) {
        std::cerr << "usage: board_load --port P --replays DIR [--clients N] [--count N] "
                     "[--acked FILE]\n";
        return 2;
    }
    const std::vector<std::string> replays = read_replays(s.replays);
    if (replays.empty()) {
        std::cerr << "board_load: no .jsonl replays under " << s.replays << "\n";
        return 2;
    }
    std::atomic<int> next{0};
    std::mutex mutex;
    std::map<int, int> statuses;
    std::vector<double> answer_ms;
    std::vector<std::string> acked;
    // Written as each upload is acknowledged, so a test that kills the board mid-load knows
    // exactly which scores it was promised.
    std::ofstream acked_file;
    if (!s.acked.empty()) acked_file.open(s.acked);
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> clients;
        for (int c = 0; c < s.clients; ++c) {
            clients.emplace_back([&, c] {
                httplib::Client http("127.0.0.1", s.port);
                http.set_read_timeout(120, 0);
                for (int i; (i = next++) < s.count;) {
                    const std::string& replay =
                        replays[static_cast<std::size_t>(i) % replays.size()];
                    const std::string body = nlohmann::json{
                        {"player", "Load " + std::to_string(c)},
                        {"client", client_id(c)},
                        {"replay", replay}}.dump();
                    const auto t0 = std::chrono::steady_clock::now();
                    const auto r = http.Post("/v1/replays", body, "application/json");
                    const double ms = std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - t0)
                                          .count();
                    const std::lock_guard lock(mutex);
                    ++statuses[r ? r->status : -1];
                    answer_ms.push_back(ms);
                    if (r && r->status == 201) {
                        acked.push_back(board::content_hash(replay));
                        if (acked_file) acked_file << acked.back() << std::endl;
                    }
                }
            });
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(answer_ms.begin(), answer_ms.end());
    const auto at = [&](double q) {
        return answer_ms[std::min(
            answer_ms.size() - 1,
            static_cast<std::size_t>(q * static_cast<double>(answer_ms.size())))];
    };
    int verified = 0;
    for (const auto& [status, n] : statuses) {
        std::cout << "status_" << (status < 0 ? std::string("none") : std::to_string(status)) << "="
                  << n << "\n";
        if (status == 200 || status == 201) verified += n;
    }
    std::cout << "replays_sent=" << answer_ms.size() << "\nclients=" << s.clients
              << "\nseconds=" << seconds << "\nverified_per_second=" << verified / seconds
              << "\np50_ms=" << at(0.50) << "\np99_ms=" << at(0.99) << "\n";
    return statuses.count(-1) ? 1 : 0;
}
