#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <utility>

namespace quenbalo {

// What the game announces as it happens, for whoever reads along: a short
// backlog in order, so a reader that looks now and then takes each entry once.
// The entries are the game's own types; nothing here knows them.
class Announcements {
  public:
    // A reader that falls this far behind misses the oldest ones; a step makes a handful.
    static constexpr std::size_t kKept = 512;

    void post(std::any entry) {
        log_.push_back(std::move(entry));
        if (log_.size() > kKept) {
            log_.pop_front();
            ++first_;
        }
    }
    // The number the next entry will have: a reader starting now begins here.
    std::uint64_t next() const { return first_ + log_.size(); }
    // Hands each entry from `cursor` on to `f` and moves `cursor` past them.
    template <class F>
    void read(std::uint64_t& cursor, F&& f) const {
        if (cursor < first_) cursor = first_;
        for (; cursor < next(); ++cursor)
            f(log_[static_cast<std::size_t>(cursor - first_)]);
    }

  private:
    std::deque<std::any> log_;
    std::uint64_t first_ = 0;
};

}  // namespace quenbalo
