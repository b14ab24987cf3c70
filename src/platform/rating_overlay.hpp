#pragma once

#include <functional>
#include <string>

#include "platform/canvas.hpp"
#include "platform/rating_prompt.hpp"
#include "platform/sprite_table.hpp"
#include "platform/tap_capture.hpp"

namespace quenbalo {

// The store-rating prompt drawn in the game's own style over the game, as the
// demo ad overlays are: it takes every tap and the Back key while it is up; Back
// and the decline button close it, the accept button opens the store page too.
// The game runs on underneath.
class RatingOverlay final : public RatingPrompt, public TapCapture {
  public:
    using Open = std::function<void(const std::string& url)>;
    RatingOverlay(const SpriteTable& sprites, Open open);

    void show(const std::string& message, const std::string& accept, const std::string& decline,
              const std::string& url) override;
    bool up() const { return up_; }
    void draw(Canvas& canvas) const;
    bool take_tap(double x, double y) override;
    bool take_back() override;

    // Where its buttons are, in room units (the picture's, placed at the room's middle).
    static constexpr Box kDecline{187, 290, 397, 360};
    static constexpr Box kAccept{457, 290, 667, 360};

  private:
    SpriteId panel_;
    SpriteId dim_;
    Open open_;
    bool up_ = false;
    bool shown_ = false;  // once a launch
    std::string url_;
};

}  // namespace quenbalo
