#pragma once

#include "platform/trace.hpp"

namespace quenbalo {

// The mobile ad service as the game sees it. Results come back later as
// asynchronous messages posted to the world.
class AdService {
  public:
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
    virtual void step() {}  // one game step has passed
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
