// The page has no thread of sends (its link does nothing yet): this is the native sender.
#ifndef __EMSCRIPTEN__
#include "sharing/board_sender.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/json_file.hpp"
#include "replay/verify.hpp"

namespace quenbalo::board {
namespace {

constexpr const char* kSentList = "board_sent";
constexpr const char* kNewsFile = "board_news.json";
constexpr auto kLookAgain = std::chrono::seconds(2);
constexpr auto kOfflineWait = std::chrono::seconds(30);

// A file of its own beside the days, or nothing when there is none yet or it cannot be read.
std::string read_or_nothing(const std::filesystem::path& file) {
    auto text = read_text_file(file);
    return text ? std::move(*text) : std::string();
}

std::vector<std::filesystem::path> kept_days(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".jsonl" && e.is_regular_file(ec)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

httplib::Client client_for(const BoardAddress& a) {
    httplib::Client c(a.origin());
    c.set_connection_timeout(3, 0);
    c.set_read_timeout(10, 0);
    c.set_write_timeout(10, 0);
    if (a.tls) c.enable_server_certificate_verification(true);
    return c;
}

}  // namespace

BoardSender::BoardSender(BoardAddress address, std::filesystem::path replays, const Assets& assets,
                         replay::ReplayRun::Game game)
    : address_(std::move(address)),
      replays_(std::move(replays)),
      assets_(assets),
      game_(std::move(game)) {
    std::istringstream list(read_or_nothing(replays_ / kSentList));
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) sent_.insert(line);
    load_news();
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void BoardSender::load_news() {
    const auto j = nlohmann::json::parse(read_or_nothing(replays_ / kNewsFile), nullptr, false);
    if (!j.is_object()) return;  // none yet, or damaged: the next pass tells again
    const auto figures = [&](const char* key, std::array<int, BoardNews::kDays>& out) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_array()) return;
        for (std::size_t i = 0; i < out.size() && i < it->size(); ++i)
            if ((*it)[i].is_number_integer()) out[i] = std::max(0, (*it)[i].get<int>());
    };
    figures("rank", news_.rank);
    figures("online_best", news_.online_best);
    const int last = j.value("last_day", 0);
    news_.last_day = last >= 1 && last <= BoardNews::kDays ? last : 0;
}

void BoardSender::keep_news(const BoardNews& news) const {
    const nlohmann::json j = {
        {"rank", news.rank}, {"online_best", news.online_best}, {"last_day", news.last_day}};
    std::string why;  // a lost note of the board's answers is told again at the next pass
    write_text_file(replays_ / kNewsFile, j.dump() + "\n", why);
}

BoardSender::~BoardSender() {
    thread_.request_stop();
    wake_.notify_all();
}

void BoardSender::share(std::optional<Sharing> as) {
    {
        const std::lock_guard lock(mutex_);
        sharing_ = std::move(as);
        ++asked_;
    }
    wake_.notify_all();
}

BoardNews BoardSender::news() const {
    const std::lock_guard lock(mutex_);
    return news_;
}

bool BoardSender::drain(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    if (!sharing_) return true;
    const std::uint64_t want = ++asked_;
    wake_.notify_all();
    return wake_.wait_for(lock, bound, [&] { return done_ >= want; }) && news_.waiting == 0;
}

void BoardSender::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const std::optional<Sharing> as = sharing_;
        const std::uint64_t serving = asked_;
        bool reached = true;
        if (as) {
            lock.unlock();
            reached = send_waiting(*as);
            lock.lock();
        }
        done_ = serving;
        wake_.notify_all();
        wake_.wait_for(lock, stop, reached ? kLookAgain : kOfflineWait,
                       [&] { return asked_ != serving; });
    }
}

bool BoardSender::send_waiting(const Sharing& as) {
    httplib::Client http = client_for(address_);
    int waiting = 0;
    bool reached = true;
    for (const auto& file : kept_days(replays_)) {
        const std::string name = file.filename().string();
        {
            const std::lock_guard lock(mutex_);
            if (sent_.count(name)) continue;
        }
        if (!reached) {
            ++waiting;
            continue;
        }
        const auto text = read_text_file(file);
        if (!text) continue;  // gone since the folder was listed
        const auto day = verified_day(name, *text);
        if (!day) {
            remember_sent(name);  // the board would refuse it: never try again
            continue;
        }
        const std::string body =
            nlohmann::json{{"player", as.name}, {"client", as.client}, {"replay", *text}}.dump();
        const auto answer = http.Post(address_.prefix + "/v1/replays", body, "application/json");
        if (!answer || answer->status == 429 || answer->status >= 500) {
            reached = false;  // offline or busy: this and the rest wait for a later pass
            ++waiting;
            continue;
        }
        remember_sent(name);
        if ((answer->status == 200 || answer->status == 201) && *day >= 1 &&
            *day <= BoardNews::kDays) {
            const auto reply = nlohmann::json::parse(answer->body, nullptr, false);
            const auto i = static_cast<std::size_t>(*day - 1);
            const std::lock_guard lock(mutex_);
            if (reply.is_object() && reply.value("rank", 0) > 0) news_.rank[i] = reply["rank"];
            ++news_.sent;
            news_.last_day = *day;
        }
    }
    // The board's best of each day this device has a rank on.
    for (int d = 1; reached && d <= BoardNews::kDays; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        {
            const std::lock_guard lock(mutex_);
            if (news_.rank[i] == 0) continue;
        }
        const auto answer =
            http.Get(address_.prefix + "/v1/boards/day/" + std::to_string(d) + "?limit=1");
        if (!answer || answer->status != 200) break;
        const auto reply = nlohmann::json::parse(answer->body, nullptr, false);
        if (!reply.is_object() || !reply["scores"].is_array() || reply["scores"].empty()) continue;
        const std::lock_guard lock(mutex_);
        news_.online_best[i] = reply["scores"][0].value("score", 0);
    }
    BoardNews now;
    {
        const std::lock_guard lock(mutex_);
        news_.waiting = waiting;
        now = news_;
    }
    keep_news(now);
    return reached;
}

std::optional<int> BoardSender::verified_day(const std::string& name, const std::string& text) {
    // A day is played again once a run, not at every pass that finds the board away.
    if (const auto it = verified_.find(name); it != verified_.end()) return it->second;
    const replay::Verdict verdict = replay::verify_replay(text, assets_, game_);
    const std::optional<int> day = verdict.kind == replay::Verdict::Kind::Equal
                                       ? std::optional<int>(verdict.got.day)
                                       : std::nullopt;
    verified_.emplace(name, day);
    return day;
}

void BoardSender::remember_sent(const std::string& file) {
    std::string list;
    {
        const std::lock_guard lock(mutex_);
        sent_.insert(file);
        // Only names still kept: the list never outgrows the folder.
        std::error_code ec;
        for (auto it = sent_.begin(); it != sent_.end();)
            it = std::filesystem::exists(replays_ / *it, ec) ? std::next(it) : sent_.erase(it);
        for (const auto& name : sent_)
            list += name + "\n";
    }
    // At worst a kill or a failed write sends a day twice, which the board counts once.
    std::string why;
    write_text_file(replays_ / kSentList, list, why);
}

}  // namespace quenbalo::board

#endif  // __EMSCRIPTEN__
