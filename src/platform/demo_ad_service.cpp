#include "platform/demo_ad_service.hpp"

namespace quenbalo {
namespace {

// Consent numbers as the service reports them.
constexpr int kStatusRequired = 2, kStatusObtained = 3;
constexpr int kTypeUnknown = 0, kTypeNonPersonalised = 1, kTypePersonalised = 2;

// Where the overlays' buttons are, in room units; they match the pictures,
// which cover the whole room from its top-left corner.
constexpr Box kConsent{447, 322, 687, 382};
constexpr Box kRefuse{167, 322, 407, 382};
constexpr Box kCloseCross{766, 18, 834, 86};
constexpr Box kContinue{257, 380, 597, 440};

// The left and top edges are inside, the right and bottom ones are not: for kConsent, x = 452 hits
// and x = 652 misses.
bool inside(const Box& b, double x, double y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

}  // namespace

DemoAdService::DemoAdService(const SpriteTable& sprites)
    : form_sprite_(sprites.find("ad_consent_form")), ad_sprite_(sprites.find("ad_app_open")) {}

// Depends on the answer alone, so a refusal counts as obtained too; consent_type() tells the two
// apart.
int DemoAdService::consent_status() {
    return answer_ == Answer::None ? kStatusRequired : kStatusObtained;
}

int DemoAdService::consent_type() {
    switch (answer_) {
        case Answer::Consented:
            return kTypePersonalised;
        case Answer::Refused:
            return kTypeNonPersonalised;
        case Answer::None:
            break;
    }
    return kTypeUnknown;
}

void DemoAdService::consent_form_show() {
    // A second overlay would replace the first and lose its closing reports, so the request fails
    // instead. Success is reported only once the form is answered, in take_tap().
    if (overlay_ != Overlay::None) {
        later(ad_report::kFormShowFailed);
        return;
    }
    overlay_ = Overlay::ConsentForm;
}

void DemoAdService::app_open_load(int) {
    ad_loaded_ = true;
    later(ad_report::kAppOpenLoaded);
}

void DemoAdService::app_open_show() {
    // A failed request leaves ad_loaded_ as it was, so an ad refused because the form was up can
    // still be shown afterwards.
    if (!ad_loaded_ || overlay_ != Overlay::None) {
        later(ad_report::kAppOpenShowFailed);
        return;
    }
    ad_loaded_ = false;  // an ad is shown once
    overlay_ = Overlay::AppOpen;
}

void DemoAdService::draw(Canvas& canvas) const {
    const SpriteId sprite = overlay_ == Overlay::ConsentForm ? form_sprite_
                            : overlay_ == Overlay::AppOpen   ? ad_sprite_
                                                             : kNoSprite;
    if (sprite == kNoSprite) return;
    // The default position (0, 0) and scale 1 are what the button boxes rely on.
    SpriteDraw d;
    d.sprite = sprite;
    canvas.sprite(d);
}

bool DemoAdService::take_tap(double x, double y) {
    switch (overlay_) {
        case Overlay::None:
            return false;
        case Overlay::ConsentForm:
            if (inside(kConsent, x, y) || inside(kRefuse, x, y)) {
                answer_ = inside(kConsent, x, y) ? Answer::Consented : Answer::Refused;
                overlay_ = Overlay::None;
                later(ad_report::kFormShown);
            }
            // Taps that miss both buttons are swallowed too, so they don't reach the game
            // underneath.
            return true;
        case Overlay::AppOpen:
            if (inside(kCloseCross, x, y) || inside(kContinue, x, y)) close_ad();
            return true;
    }
    return false;
}

bool DemoAdService::take_back() {
    switch (overlay_) {
        case Overlay::None:
            return false;
        case Overlay::ConsentForm:
            return true;  // it waits for an answer
        case Overlay::AppOpen:
            close_ad();
            return true;
    }
    return false;
}

std::optional<Box> DemoAdService::way_on() const {
    switch (overlay_) {
        case Overlay::None:
            break;
        case Overlay::ConsentForm:
            return kConsent;
        case Overlay::AppOpen:
            return kCloseCross;
    }
    return std::nullopt;
}

// Shared by the buttons and the Back key, so both ways out queue the same two reports, the
// dismissal first.
void DemoAdService::close_ad() {
    overlay_ = Overlay::None;
    later(ad_report::kAppOpenDismissed);
    later(ad_report::kAppOpenShown);
}

}  // namespace quenbalo
