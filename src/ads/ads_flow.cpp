#include "ads/ads_flow.hpp"

#include "ads/consent_words.hpp"

namespace quenbalo::game {
namespace {

constexpr int kConsentUpdateMode = 3;
constexpr int kAppOpenValue = 0;
constexpr int kStatusRequired = 2;

}  // namespace

void AdsFlow::create() {
    persistent = true;
    status = kConsentStatusWords[0];
    type = kConsentTypeWords[0];
    world().ads().initialise();
}

int AdsFlow::refresh_words() {
    const int status_number = world().ads().consent_status();
    set_consent_word(status, status_number, kConsentStatusWords);
    set_consent_word(type, world().ads().consent_type(), kConsentTypeWords);
    return status_number;
}

void AdsFlow::load_ads() {
    world().ads().app_open_load(kAppOpenValue);
}

void AdsFlow::non_personalised_then_load() {
    world().ads().set_non_personalised(true);
    load_ads();
}

void AdsFlow::async(const AsyncEvent& event) {
    if (event.source != AsyncEvent::Source::Extension || !event.data.is_object()) return;
    const auto it = event.data.find("type");
    if (it == event.data.end() || !it->is_string()) return;
    const std::string& report = it->get_ref<const std::string&>();
    quenbalo::Ads& ads = world().ads();
    if (report == ad_report::kInitialised) {
        ads.consent_update(kConsentUpdateMode);
    } else if (report == ad_report::kConsentUpdated) {
        if (refresh_words() == kStatusRequired)
            ads.consent_form_load();
        else
            load_ads();
    } else if (report == ad_report::kConsentUpdateFailed) {
        refresh_words();
        non_personalised_then_load();
    } else if (report == ad_report::kFormLoaded) {
        ads.consent_form_show();
    } else if (report == ad_report::kFormLoadFailed || report == ad_report::kFormShowFailed) {
        non_personalised_then_load();
    } else if (report == ad_report::kFormShown) {
        refresh_words();
        load_ads();
    } else if (report == ad_report::kAppOpenShown || report == ad_report::kAppOpenShowFailed) {
        load_ads();
    }
    // Loaded, failed to load and dismissed change nothing: a failed load waits for
    // the next showing's reload.
}

void AdsFlow::dump_fields(nlohmann::json& out) const {
    out["status"] = status;
    out["type"] = type;
}

}  // namespace quenbalo::game
