#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ad_service.hpp"

namespace quenbalo {

// An ad service whose every answer the test chooses. Out of the box each call
// succeeds, consent is not required and no ad is on screen.
class ScriptedAdService final : public AdService {
  public:
    enum class Call { Initialise, ConsentUpdate, FormLoad, FormShow, AppOpenLoad, AppOpenShow };

    // The report `call` gets from now on; an empty one means no report at all.
    void answer(Call call, std::string report) { answers_[call] = std::move(report); }
    int status = 1;  // what consent_status() returns
    int type = 1;    // what consent_type() returns
    bool showing = false;
    bool non_personalised = false;

    void initialise() override { reply(Call::Initialise); }
    void consent_update(int) override { reply(Call::ConsentUpdate); }
    int consent_status() override { return status; }
    int consent_type() override { return type; }
    void consent_form_load() override { reply(Call::FormLoad); }
    void consent_form_show() override { reply(Call::FormShow); }
    void set_non_personalised(bool on) override { non_personalised = on; }
    void app_open_load(int) override { reply(Call::AppOpenLoad); }
    void app_open_show() override { reply(Call::AppOpenShow); }
    bool ad_showing() override { return showing; }

    // Sends a report of the test's own, on the next step.
    void report(const char* type_name) { later(type_name); }

  private:
    void reply(Call call);
    std::map<Call, std::string> answers_{
        {Call::Initialise, ad_report::kInitialised},
        {Call::ConsentUpdate, ad_report::kConsentUpdated},
        {Call::FormLoad, ad_report::kFormLoaded},
        {Call::FormShow, ad_report::kFormShown},
        {Call::AppOpenLoad, ad_report::kAppOpenLoaded},
        {Call::AppOpenShow, ad_report::kAppOpenShown},
    };
};

}  // namespace quenbalo
