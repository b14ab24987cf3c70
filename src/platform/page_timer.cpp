#include "platform/page_timer.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>

#include <utility>

namespace quenbalo {

PageTimer::~PageTimer() {
    cancel();
}

void PageTimer::after(std::chrono::milliseconds wait, std::function<void()> then) {
    cancel();
    then_ = std::move(then);
    id_ = emscripten_set_timeout(&PageTimer::ring, static_cast<double>(wait.count()), this);
}

void PageTimer::cancel() {
    if (id_ != 0) emscripten_clear_timeout(id_);
    id_ = 0;
    then_ = nullptr;
}

void PageTimer::ring(void* self) {
    auto& timer = *static_cast<PageTimer*>(self);
    // Moved out first: the call may set this same timer again.
    std::function<void()> then = std::move(timer.then_);
    timer.then_ = nullptr;
    timer.id_ = 0;
    if (then) then();
}

}  // namespace quenbalo
#endif  // __EMSCRIPTEN__
