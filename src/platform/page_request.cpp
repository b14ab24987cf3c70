#include "platform/page_request.hpp"

#ifdef __EMSCRIPTEN__
#include <utility>

extern "C" {
int quenbalo_page_request(const char* url, const char* body, int timeout_ms,
                          void (*done)(void*, int, const char*), void* arg);
void quenbalo_page_request_drop(int handle);
int quenbalo_page_online(void (*then)(void*), void* arg);
void quenbalo_page_online_drop(int handle);
}

namespace quenbalo {
namespace {

// A board busy verifying answers within seconds; past this it is taken as not reached.
constexpr int kAnswerWithinMs = 20000;

}  // namespace

PageRequest::~PageRequest() {
    drop();
}

void PageRequest::send(const std::string& url, const std::optional<std::string>& json,
                       Answer answer) {
    drop();
    answer_ = std::move(answer);
    handle_ = quenbalo_page_request(url.c_str(), json ? json->c_str() : nullptr, kAnswerWithinMs,
                                    &PageRequest::heard, this);
}

void PageRequest::drop() {
    if (handle_ != 0) quenbalo_page_request_drop(handle_);
    handle_ = 0;
    answer_ = nullptr;
}

void PageRequest::heard(void* self, int status, const char* body) {
    auto& request = *static_cast<PageRequest*>(self);
    // Moved out first: the answer may send the next request through this same object.
    Answer answer = std::move(request.answer_);
    request.answer_ = nullptr;
    request.handle_ = 0;
    if (answer) answer(status, body ? std::string(body) : std::string());
}

PageOnline::PageOnline(std::function<void()> then)
    : then_(std::move(then)), handle_(quenbalo_page_online(&PageOnline::heard, this)) {}

PageOnline::~PageOnline() {
    quenbalo_page_online_drop(handle_);
}

void PageOnline::heard(void* self) {
    static_cast<PageOnline*>(self)->then_();
}

}  // namespace quenbalo
#endif  // __EMSCRIPTEN__
