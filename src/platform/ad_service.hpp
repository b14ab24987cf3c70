#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/async_event.hpp"
#include "platform/canvas.hpp"
#include "platform/tap_capture.hpp"
#include "platform/trace.hpp"

namespace quenbalo {

// The "type" of each report an ad service posts back to the game.
namespace ad_report {
inline constexpr const char* kInitialised = "initialised";
inline constexpr const char* kConsentUpdated = "consent_info_updated";
inline constexpr const char* kConsentUpdateFailed = "consent_info_update_failed";
inline constexpr const char* kFormLoaded = "consent_form_loaded";
inline constexpr const char* kFormLoadFailed = "consent_form_load_failed";
inline constexpr const char* kFormShown = "consent_form_shown";
inline constexpr const char* kFormShowFailed = "consent_form_show_failed";
inline constexpr const char* kAppOpenLoaded = "app_open_loaded";
inline constexpr const char* kAppOpenLoadFailed = "app_open_load_failed";
inline constexpr const char* kAppOpenShown = "app_open_shown";  // shown to the end
inline constexpr const char* kAppOpenShowFailed = "app_open_show_failed";
inline constexpr const char* kAppOpenDismissed = "app_open_dismissed";
}  // namespace ad_report

// The mobile ad service as the game sees it. No call answers at once: each
// outcome comes back as an asynchronous message, posted on a later step.
class AdService : public TapCapture {
  public:
    using Post = std::function<void(AsyncEvent)>;
    virtual ~AdService() = default;

    virtual void initialise() = 0;
    virtual void consent_update(int mode) = 0;
    virtual int consent_status() = 0;
    virtual int consent_type() = 0;
    virtual void consent_form_load() = 0;
    virtual void consent_form_show() = 0;
    virtual void set_non_personalised(bool on) = 0;
    virtual void app_open_load(int value) = 0;
    virtual void app_open_show() = 0;
    virtual bool ad_showing() = 0;

    // Where reports go; the runner points it at the world.
    void set_post(Post post) { post_ = std::move(post); }
    // One game step has passed: the reports queued before it are posted.
    void step();

    // A service that puts something on screen draws it over the game and
    // takes the taps and the Back key while it is there.
    virtual void draw(Canvas& /*canvas*/) const {}
    virtual bool covers_screen() const { return false; }  // so it takes every tap
    bool take_tap(double /*x*/, double /*y*/) override { return false; }
    bool take_back() override { return false; }
    // While it shows something, the button a person taps to go on (the one
    // the self-playing player taps).
    virtual std::optional<Box> way_on() const { return std::nullopt; }

  protected:
    // Queues a report for the next step.
    void later(const char* type) { queue_.emplace_back(type); }

  private:
    Post post_;
    std::deque<std::string> queue_;
};

// Traces every call the game makes, then hands it to the service.
class Ads {
  public:
    Ads(AdService& service, Trace& trace) : service_(service), trace_(trace) {}

    void initialise();
    void consent_update(int mode);
    int consent_status();
    int consent_type();
    void consent_form_load();
    void consent_form_show();
    void set_non_personalised(bool on);
    void app_open_load(int value);
    void app_open_show();
    bool ad_showing();

  private:
    void note(const char* call, const nlohmann::ordered_json& args = {});
    AdService& service_;
    Trace& trace_;
};

}  // namespace quenbalo
