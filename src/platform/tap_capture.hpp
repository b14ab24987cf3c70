#pragma once

namespace quenbalo {

// Something drawn over the room that takes taps and the Back key before the
// room sees them, while it shows (an ad, the rating prompt).
class TapCapture {
  public:
    virtual ~TapCapture() = default;
    virtual bool take_tap(double x, double y) = 0;
    virtual bool take_back() = 0;
};

}  // namespace quenbalo
