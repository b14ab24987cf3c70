#pragma once

#include "platform/ad_service.hpp"

namespace quenbalo {

// The desktop's ad service: a real service that never reaches its network. It
// starts, then every request fails the way a real one does offline, so the
// player never sees an ad or a form and play never waits for one.
class OfflineAdService final : public AdService {
  public:
    void initialise() override { later(ad_report::kInitialised); }
    void consent_update(int) override { later(ad_report::kConsentUpdateFailed); }
    int consent_status() override { return 0; }  // nothing known
    int consent_type() override { return 0; }
    void consent_form_load() override { later(ad_report::kFormLoadFailed); }
    void consent_form_show() override { later(ad_report::kFormShowFailed); }
    void set_non_personalised(bool) override {}
    void app_open_load(int) override { later(ad_report::kAppOpenLoadFailed); }
    void app_open_show() override { later(ad_report::kAppOpenShowFailed); }
    bool ad_showing() override { return false; }
};

}  // namespace quenbalo
