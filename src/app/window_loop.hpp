#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/frame_driver.hpp"
#include "app/session.hpp"
#include "platform/sdl/asset_loading.hpp"
#include "platform/sdl/fixed_step_clock.hpp"
#include "platform/sdl/lifecycle.hpp"
#include "platform/sdl/loop_hold.hpp"
#include "platform/sdl/screenshot_requests.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo {

// The game running in the window: input in, steps at a fixed rate, frames out.
// The frame driver's policy for the target (the desktop, the frame bench, the
// browser) decides when.
class WindowLoop final : public FrameTarget {
  public:
    WindowLoop(sdl::SdlWindow& window, sdl::SdlCanvas& canvas, sdl::AssetLoading& loading,
               Session& session, sdl::SdlAudio* mixer, sdl::ScreenshotRequests shots,
               const SpriteTable& sprites, std::ostream& err)
        : window_(window),
          canvas_(canvas),
          loading_(loading),
          session_(session),
          mixer_(mixer),
          shots_(std::move(shots)),
          sprites_(sprites),
          err_(err) {}

    // Nanoseconds on the loop's time line.
    static std::int64_t now_ns();

    // For dialogs that block the loop.
    sdl::LoopHold& hold() { return hold_; }
    sdl::FixedStepClock& clock() { return clock_; }
    sdl::SdlCanvas& canvas() { return canvas_; }
    sdl::AssetLoading& loading() { return loading_; }
    Session& session() { return session_; }
    SDL_Renderer* renderer() { return window_.renderer(); }
    SDL_Window* window() { return window_.window(); }
    // When the window first showed a frame, its own or one shown before the loop's.
    std::optional<std::chrono::steady_clock::time_point> first_present() const {
        return window_.first_present();
    }
    bool paused() const override { return lifecycle_.paused(); }
    // The sound stops while the game is held other than by the background (the
    // page held upright), and plays on after unless the game is in the background.
    void hold_sound(bool held) {
        if (mixer_ == nullptr) return;
        if (held) {
            mixer_->pause();
        } else if (!lifecycle_.paused()) {
            mixer_->resume();
        }
    }
    std::int64_t taps() const { return taps_; }  // taps taken in so far

    // The window shows its icon once the sheet it is cut from is in.
    void take_icon();
    // Takes every waiting event; false once the window is closed.
    bool poll() override;
    // In the background: sleeps until an event or a while has passed.
    void wait_in_background() override;
    int due() override { return clock_.due(now_ns()); }
    void sleep_until_due() override;
    int holds() const override { return hold_.ended(); }
    // One step drawn into the canvas; an exit code once the run is over.
    std::optional<int> step() override;
    // Takes in the assets that finished loading behind the game.
    std::optional<int> take_loaded() override;
    bool changed() const override { return canvas_.changed(); }
    void present() override;

  private:
    void resume();
    int fail(const std::string& error);

    static constexpr int kStepsPerSecond = 60;
    static constexpr int kMostStepsPerFrame = 4;  // then the game slows down instead of racing

    sdl::SdlWindow& window_;
    sdl::SdlCanvas& canvas_;
    sdl::AssetLoading& loading_;
    Session& session_;
    sdl::SdlAudio* mixer_;  // null when the game runs silent
    sdl::ScreenshotRequests shots_;
    const SpriteTable& sprites_;
    std::ostream& err_;
    std::int64_t taps_ = 0;
    sdl::FixedStepClock clock_{kStepsPerSecond, kMostStepsPerFrame};
    sdl::Lifecycle lifecycle_;
    sdl::LoopHold hold_{clock_,
                        {now_ns,
                         [this] {
                             if (mixer_) mixer_->pause();
                         },
                         [this] {
                             if (mixer_) mixer_->resume();
                         },
                         [this] { return lifecycle_.paused(); }}};
};

}  // namespace quenbalo
