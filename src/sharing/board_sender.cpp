// The page has no threads: its sender is page_board_sender.cpp. This is the window's.
#ifndef __EMSCRIPTEN__
#include "sharing/board_sender.hpp"

#include "replay/verify.hpp"

namespace quenbalo::board {
namespace {

constexpr auto kLookAgain = std::chrono::seconds(2);
constexpr auto kOfflineWait = std::chrono::seconds(30);

}  // namespace

BoardSender::BoardSender(BoardAddress address, std::filesystem::path replays, const Assets& assets,
                         replay::ReplayRun::Game game)
    : address_(std::move(address)),
      assets_(assets),
      game_(std::move(game)),
      ledger_(std::move(replays)),
      news_(ledger_.news()) {
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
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

void BoardSender::publish() {
    const std::lock_guard lock(mutex_);
    news_ = ledger_.news();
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

std::unique_ptr<BoardHttp> BoardSender::client() {
    // Loaded at the first pass that sends: a game that never shares never loads it.
    if (!http_module_) {
        auto module = BoardHttpModule::open(BoardHttpModule::default_file());
        if (!module) return nullptr;  // like a board out of reach: the days wait
        http_module_.emplace(std::move(*module));
    }
    return http_module_->client(address_);
}

bool BoardSender::send_waiting(const Sharing& as) {
    const std::unique_ptr<BoardHttp> http = client();
    int waiting = 0;
    bool reached = http != nullptr;
    for (const std::string& name : ledger_.unsent()) {
        if (!reached) {
            ++waiting;
            continue;
        }
        const auto text = ledger_.day_text(name);
        if (!text) continue;  // gone since the folder was listed
        if (!verifies(name, *text)) {
            ledger_.set_aside(name);  // the board would refuse it: never try again
            continue;
        }
        const BoardAnswer answer =
            http->post(address_.prefix + BoardLedger::kUploadPath,
                       BoardLedger::upload_body(as, *text), "application/json");
        if (ledger_.take_upload(name, answer.status, answer.body) == BoardLedger::Heard::TryLater) {
            reached = false;  // offline or busy: this and the rest wait for a later pass
            ++waiting;
        }
        publish();
    }
    // The board's best of each day this device has a rank on.
    for (const int day : reached ? ledger_.ranked_days() : std::vector<int>()) {
        const BoardAnswer answer = http->get(address_.prefix + BoardLedger::best_path(day));
        if (!ledger_.take_best(day, answer.status, answer.body)) break;
    }
    ledger_.end_pass(waiting);
    publish();
    return reached;
}

bool BoardSender::verifies(const std::string& name, const std::string& text) {
    // A day is played again once a run, not at every pass that finds the board away.
    if (const auto it = verified_.find(name); it != verified_.end()) return it->second;
    const bool equal =
        replay::verify_replay(text, assets_, game_).kind == replay::Verdict::Kind::Equal;
    verified_.emplace(name, equal);
    return equal;
}

}  // namespace quenbalo::board

#endif  // __EMSCRIPTEN__
