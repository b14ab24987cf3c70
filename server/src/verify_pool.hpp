#pragma once

#include "verdict.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace board {

// Replays a day's text; must give up at the deadline (a `too_slow` verdict).
using Verifier =
    std::function<Verdict(const std::string& replay, std::chrono::steady_clock::time_point)>;

// A fixed set of workers and a bounded queue: a full queue refuses at once, so a flood of uploads
// turns into quick 503s rather than a server that answers no one.
class VerifyPool {
  public:
    VerifyPool(Verifier verifier, unsigned workers, std::size_t queue_limit,
               std::chrono::milliseconds time_limit);
    ~VerifyPool();
    VerifyPool(const VerifyPool&) = delete;
    VerifyPool& operator=(const VerifyPool&) = delete;

    // Empty when the queue is full.
    std::optional<std::future<Verdict>> submit(std::string replay);

  private:
    struct Job {
        std::string replay;
        std::promise<Verdict> result;
    };
    void work();

    Verifier verifier_;
    std::size_t queue_limit_;
    std::chrono::milliseconds time_limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace board
