#pragma once

#ifdef __EMSCRIPTEN__
#include <chrono>
#include <functional>

namespace quenbalo {

// One call the page makes after a wait, on its one thread, in a task of its own between
// frames; cancelled when set again or destroyed.
class PageTimer {
  public:
    PageTimer() = default;
    ~PageTimer();
    PageTimer(const PageTimer&) = delete;
    PageTimer& operator=(const PageTimer&) = delete;

    void after(std::chrono::milliseconds wait, std::function<void()> then);
    bool set() const { return id_ != 0; }
    void cancel();

  private:
    static void ring(void* self);

    long id_ = 0;
    std::function<void()> then_;
};

}  // namespace quenbalo
#endif  // __EMSCRIPTEN__
