#include "app/window_loop.hpp"

#include <chrono>

#include "platform/sdl/art_scale.hpp"
#include "platform/sdl/system.hpp"

namespace quenbalo {

using namespace quenbalo::sdl;

namespace {
// The longest sleep: with no events the loop wakes about ten times a second.
constexpr int kBackgroundWaitMs = 100;
}

// A steady clock never jumps when the system time is changed, so the step clock sees only real
// elapsed time.
std::int64_t WindowLoop::now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WindowLoop::wait_in_background() {
    wait_for_event(kBackgroundWaitMs);
}

void WindowLoop::sleep_until_due() {
    sleep_for(clock_.until_next(now_ns()));
}

void WindowLoop::take_icon() {
    if (const SurfacePtr icon = loading_.pictures().take_kept_picture())
        window_.set_icon(icon.get());
}

bool WindowLoop::poll() {
    WindowEvent event;
    while (next_window_event(event)) {
        if (event.redraw) canvas_.invalidate();
        if (event.resized) loading_.pictures().rescale(art_scale(sprites_, window_.window()));
        const WindowInput& input = event.input;
        switch (input.type) {
            case WindowInput::Type::Quit:
                return false;
            case WindowInput::Type::Tap:
                session_.queue_tap(input.x, input.y);
                ++taps_;
                break;
            case WindowInput::Type::Back:
                session_.queue_back();
                break;
            case WindowInput::Type::ToggleFullscreen:
                window_.toggle_fullscreen();
                break;
            case WindowInput::Type::Screenshot: {
                const auto shot =
                    shots_.on_request(window_.renderer(), canvas_, loading_.pictures().scale());
                if (shot)
                    session_.world().log().line("screenshot saved to " + shot->string());
                else
                    session_.world().log().notice(shot.error());
                break;
            }
            case WindowInput::Type::Background:
                if (lifecycle_.to_background() == Lifecycle::Change::Paused && mixer_)
                    mixer_->pause();
                break;
            case WindowInput::Type::Foreground:
                if (lifecycle_.to_foreground() == Lifecycle::Change::Resumed) resume();
                break;
            case WindowInput::Type::None:
                break;
        }
    }
    return true;
}

void WindowLoop::resume() {
    if (mixer_) mixer_->resume();
    session_.world().post_async(resume_message());
    clock_.reset(now_ns());  // time away is not owed
}

std::optional<int> WindowLoop::step() {
    if (session_.finished()) return 0;
    if (auto error = session_.feed_script()) return fail(*error);
    const std::int64_t step = session_.world().now();
    const int room = session_.world().room_number();
    const World::RoomAhead& ahead = session_.world().room_ahead();
    // Before any wait: what the rooms no longer need goes first.
    const std::size_t held = loading_.pictures().arrivals();
    loading_.stepping(room, ahead.room, step >= ahead.hidden_from);
    if (loading_.pictures().arrivals() != held) window_.let_go_of_released();
    if (!loading_.ready_for(room)) {
        if (auto error = loading_.wait_for(room, window_.renderer())) return fail(*error);
        canvas_.invalidate();
        take_icon();
        clock_.reset(now_ns());  // the wait is not owed as steps
    }
    canvas_.begin_step();
    session_.step(canvas_);
    if (const auto& error = session_.input_error()) return fail(*error);
    const std::size_t arrivals = loading_.pictures().arrivals();
    if (auto error =
            loading_.drawn(window_.renderer(), canvas_.drawn(), session_.world().room_step() == 1))
        return fail(*error);
    if (loading_.pictures().arrivals() != arrivals) {  // a picture came or went here and now
        canvas_.invalidate();
        clock_.reset(now_ns());  // a wait is not owed as steps
    }
    if (auto error =
            shots_.after_step(step, window_.renderer(), canvas_, loading_.pictures().scale()))
        return fail(*error);
    return std::nullopt;
}

int WindowLoop::fail(const std::string& error) {
    return stop_run(session_, err_, error);
}

std::optional<int> WindowLoop::take_loaded() {
    bool arrived = false;
    if (auto error = loading_.poll(window_.renderer(), arrived)) return fail(*error);
    if (arrived) {
        canvas_.invalidate();
        take_icon();
    }
    return std::nullopt;
}

void WindowLoop::present() {
    canvas_.paint_window(window_.renderer(), window_.pixels_per_unit());
    window_.present();
    loading_.shown();
}

}  // namespace quenbalo
