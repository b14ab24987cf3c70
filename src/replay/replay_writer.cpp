#include "replay/replay_writer.hpp"

namespace quenbalo::replay {

ReplayWriter::ReplayWriter(const std::filesystem::path& save_folder) : shelf_(save_folder) {
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] { work(); });
#endif
}

ReplayWriter::~ReplayWriter() {
#ifndef __EMSCRIPTEN__
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    worker_.join();
#endif
}

void ReplayWriter::post(Replay replay) {
#ifdef __EMSCRIPTEN__
    shelf_.keep(replay, lines_);
#else
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(replay));
    }
    wake_.notify_all();
#endif
}

std::vector<std::string> ReplayWriter::take_lines() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

void ReplayWriter::drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void ReplayWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // closing, and nothing left to write
        Replay next = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        std::vector<std::string> said;
        shelf_.keep(next, said);
        lock.lock();
        writing_ = false;
        lines_.insert(lines_.end(), said.begin(), said.end());
        idle_.notify_all();
    }
}

}  // namespace quenbalo::replay
