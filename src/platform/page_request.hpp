#pragma once

#ifdef __EMSCRIPTEN__
#include <functional>
#include <optional>
#include <string>

namespace quenbalo {

// One request the page sends to another host with the browser's fetch (web/page_request.js).
// Its answer comes later, on the page's one thread, to whoever still holds the request;
// dropped (or destroyed) first, the answer is lost.
class PageRequest {
  public:
    // Status 0: the host was not reached (offline, refused by the browser, no answer in time).
    using Answer = std::function<void(int status, std::string body)>;

    PageRequest() = default;
    ~PageRequest();
    PageRequest(const PageRequest&) = delete;
    PageRequest& operator=(const PageRequest&) = delete;

    // A GET, or a POST of `json` when it has a value. One at a time: a request still under way
    // is dropped first.
    void send(const std::string& url, const std::optional<std::string>& json, Answer answer);
    bool under_way() const { return handle_ != 0; }
    void drop();

  private:
    static void heard(void* self, int status, const char* body);

    int handle_ = 0;
    Answer answer_;
};

// Calls back each time the browser says it is online again, while it lives.
class PageOnline {
  public:
    explicit PageOnline(std::function<void()> then);
    ~PageOnline();
    PageOnline(const PageOnline&) = delete;
    PageOnline& operator=(const PageOnline&) = delete;

  private:
    static void heard(void* self);

    std::function<void()> then_;
    int handle_ = 0;
};

}  // namespace quenbalo
#endif  // __EMSCRIPTEN__
