#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/ad_service.hpp"
#include "platform/async_event.hpp"

namespace quenbalo {

// An ad service that runs on the device alone: no network, no real ads. It
// answers each call one step later with the report a real service would send,
// so the game's consent flow and app-open ads run the same everywhere.
class LocalAdService final : public AdService {
  public:
    using Post = std::function<void(AsyncEvent)>;
    explicit LocalAdService(Post post) : post_(std::move(post)) {}
    void set_post(Post post) { post_ = std::move(post); }

    void initialise() override { later("initialised"); }
    void consent_update(int) override { later("consent_info_updated"); }
    int consent_status() override { return 1; }  // not required
    int consent_type() override { return 1; }    // non-personalised
    void consent_form_load() override { later("consent_form_loaded"); }
    void consent_form_show() override { later("consent_form_shown"); }
    void set_non_personalised(bool) override {}
    void app_open_load(int) override { later("app_open_loaded"); }
    void app_open_show() override { later("app_open_shown"); }
    bool ad_showing() override { return false; }
    void step() override;

  private:
    void later(const char* type) { queue_.push_back(type); }
    Post post_;
    std::deque<std::string> queue_;
};

}  // namespace quenbalo
