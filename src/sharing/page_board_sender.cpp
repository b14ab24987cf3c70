#include "sharing/page_board_sender.hpp"

#ifdef __EMSCRIPTEN__
#include <chrono>
#include <utility>

extern "C" void quenbalo_page_tell_board(int sent, int waiting, int unsent, int passes);

namespace quenbalo::board {
namespace {

constexpr auto kLookAgain = std::chrono::seconds(2);
constexpr auto kOfflineWait = std::chrono::seconds(30);

}  // namespace

PageBoardSender::PageBoardSender(BoardAddress address, std::filesystem::path replays)
    : address_(std::move(address)), ledger_(std::move(replays)), online_([this] {
          if (!passing_) look();  // back online: what waits goes now, not at the next try
      }) {
    timer_.after(kLookAgain, [this] { look(); });
}

void PageBoardSender::share(std::optional<Sharing> as) {
    sharing_ = std::move(as);
    ask_best_ = true;
    // Switched off, a pass under way ends at the answer it waits for.
    if (!passing_) timer_.after(std::chrono::milliseconds(0), [this] { look(); });
}

void PageBoardSender::look() {
    if (passing_) return;
    if (sharing_) {
        const std::vector<std::string> unsent = ledger_.unsent();
        to_send_.assign(unsent.begin(), unsent.end());
    }
    if (!sharing_ || (to_send_.empty() && !ask_best_)) {
        to_send_.clear();
        tell_page();
        timer_.after(kLookAgain, [this] { look(); });
        return;
    }
    passing_ = true;
    took_ = false;
    to_ask_.reset();
    next();
}

void PageBoardSender::next() {
    const std::string at = address_.origin() + address_.prefix;
    while (sharing_ && !to_send_.empty()) {
        const std::string file = std::move(to_send_.front());
        to_send_.pop_front();
        const auto text = ledger_.day_text(file);
        if (!text) continue;  // gone since the folder was listed
        request_.send(
            at + BoardLedger::kUploadPath, BoardLedger::upload_body(*sharing_, *text),
            [this, file](int status, std::string body) { heard_upload(file, status, body); });
        return;
    }
    if (!sharing_) {
        end_pass(true);
        return;
    }
    if (!to_ask_) {
        // The bests change as others play: asked once a day has gone in, or sharing changed.
        to_ask_.emplace();
        if (took_ || ask_best_)
            for (const int day : ledger_.ranked_days())
                to_ask_->push_back(day);
        ask_best_ = false;
    }
    if (to_ask_->empty()) {
        end_pass(true);
        return;
    }
    const int day = to_ask_->front();
    to_ask_->pop_front();
    request_.send(at + BoardLedger::best_path(day), std::nullopt,
                  [this, day](int status, std::string body) { heard_best(day, status, body); });
}

void PageBoardSender::heard_upload(const std::string& file, int status, const std::string& body) {
    switch (ledger_.take_upload(file, status, body)) {
        case BoardLedger::Heard::TryLater:
            to_send_.push_front(file);  // it and the rest wait for a later pass
            end_pass(false);
            return;
        case BoardLedger::Heard::Taken:
            took_ = true;
            break;
        case BoardLedger::Heard::Refused:
            break;
    }
    tell_page();
    next();
}

void PageBoardSender::heard_best(int day, int status, const std::string& body) {
    if (!ledger_.take_best(day, status, body) && to_ask_) to_ask_->clear();
    next();
}

void PageBoardSender::end_pass(bool reached) {
    ledger_.end_pass(static_cast<int>(to_send_.size()));
    passing_ = false;
    to_send_.clear();
    to_ask_.reset();
    if (!reached) ask_best_ = true;
    ++passes_;
    tell_page();
    timer_.after(reached ? kLookAgain : kOfflineWait, [this] { look(); });
}

void PageBoardSender::tell_page() const {
    const BoardNews& news = ledger_.news();
    quenbalo_page_tell_board(news.sent, news.waiting, static_cast<int>(ledger_.unsent().size()),
                             passes_);
}

}  // namespace quenbalo::board
#endif  // __EMSCRIPTEN__
