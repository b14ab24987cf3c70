#pragma once

#include "platform/ad_service.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo {

// An ad service that shows what a real one would, without a network: consent is
// required until the player answers the form, and the app-open ad is a made-up
// one. Both are overlays drawn over the game that take every tap while they are
// up and close with their buttons. For seeing the whole flow in the window.
class DemoAdService final : public AdService {
  public:
    explicit DemoAdService(const SpriteTable& sprites);

    void initialise() override { later(ad_report::kInitialised); }
    void consent_update(int) override { later(ad_report::kConsentUpdated); }
    int consent_status() override;
    int consent_type() override;
    void consent_form_load() override { later(ad_report::kFormLoaded); }
    void consent_form_show() override;
    void set_non_personalised(bool) override {}
    void app_open_load(int) override;
    void app_open_show() override;
    bool ad_showing() override { return overlay_ == Overlay::AppOpen; }

    void draw(Canvas& canvas) const override;
    bool covers_screen() const override { return overlay_ != Overlay::None; }
    bool take_tap(double x, double y) override;
    bool take_back() override;                   // closes the ad; the form wants an answer
    std::optional<Box> way_on() const override;  // the form's consent, the ad's close cross

  private:
    void close_ad();
    enum class Overlay { None, ConsentForm, AppOpen };
    enum class Answer { None, Consented, Refused };

    SpriteId form_sprite_;
    SpriteId ad_sprite_;
    Overlay overlay_ = Overlay::None;
    Answer answer_ = Answer::None;
    bool ad_loaded_ = false;
};

}  // namespace quenbalo
