#include "verify_pool.hpp"

#include <exception>

namespace board {

VerifyPool::VerifyPool(Verifier verifier, unsigned workers, std::size_t queue_limit,
                       std::chrono::milliseconds time_limit)
    : verifier_(std::move(verifier)), queue_limit_(queue_limit), time_limit_(time_limit) {
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        workers_.emplace_back([this] { work(); });
}

VerifyPool::~VerifyPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();  // joins; jobs still queued get a broken promise, their waiters an error
}

std::optional<std::future<Verdict>> VerifyPool::submit(std::string replay) {
    std::future<Verdict> answer;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= queue_limit_) return std::nullopt;
        queue_.push_back(Job{std::move(replay), {}});
        answer = queue_.back().result.get_future();
    }
    wake_.notify_one();
    return answer;
}

void VerifyPool::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            job.result.set_value(
                verifier_(job.replay, std::chrono::steady_clock::now() + time_limit_));
        } catch (...) {
            job.result.set_exception(std::current_exception());
        }
    }
}

}  // namespace board
