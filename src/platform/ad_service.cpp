#include "platform/ad_service.hpp"

namespace quenbalo {

void AdService::step() {
    if (queue_.empty()) return;  // the usual step: moving even an empty queue costs a block
    // Reports queued while these are posted wait for the next step.
    auto due = std::move(queue_);
    queue_.clear();
    for (const auto& type : due)
        if (post_) post_({AsyncEvent::Source::Extension, nlohmann::json{{"type", type}}});
}

void Ads::note(const char* call, const nlohmann::ordered_json& args) {
    nlohmann::ordered_json fields{{"call", call}};
    // A call without arguments passes null, which is no object, so only its name is recorded.
    if (args.is_object())
        for (const auto& [k, v] : args.items())
            fields[k] = v;
    trace_.emit("ad", fields);
}

void Ads::initialise() {
    note("initialise");
    service_.initialise();
}
void Ads::consent_update(int mode) {
    note("consent_update", {{"mode", mode}});
    service_.consent_update(mode);
}
int Ads::consent_status() {
    note("consent_status");
    return service_.consent_status();
}
int Ads::consent_type() {
    note("consent_type");
    return service_.consent_type();
}
void Ads::consent_form_load() {
    note("consent_form_load");
    service_.consent_form_load();
}
void Ads::consent_form_show() {
    note("consent_form_show");
    service_.consent_form_show();
}
void Ads::set_non_personalised(bool on) {
    note("set_non_personalised", {{"value", on}});
    service_.set_non_personalised(on);
}
void Ads::app_open_load(int value) {
    note("app_open_load", {{"value", value}});
    service_.app_open_load(value);
}
void Ads::app_open_show() {
    note("app_open_show");
    service_.app_open_show();
}
bool Ads::ad_showing() {
    note("ad_showing");
    return service_.ad_showing();
}

}  // namespace quenbalo
