#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <optional>

#include "app/launch_clock.hpp"
#include "app/runners.hpp"
#include "app/session.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/sdl/asset_loading.hpp"
#include "platform/sdl/fixed_step_clock.hpp"
#include "platform/sdl/lifecycle.hpp"
#include "platform/sdl/room_view.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_device_switches.hpp"
#include "platform/sdl/sdl_rating_prompt.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_input.hpp"

namespace quenbalo {
namespace {

using namespace quenbalo::sdl;
using SteadyClock = std::chrono::steady_clock;

constexpr int kStepsPerSecond = 60;
constexpr int kMostStepsPerFrame = 4;  // then the game slows down instead of racing
constexpr int kBackgroundWaitMs = 100;

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               SteadyClock::now().time_since_epoch())
        .count();
}

// The game running in the window: input in, steps at a fixed rate, frames out.
class WindowLoop {
  public:
    WindowLoop(SdlWindow& window, SdlCanvas& canvas, AssetLoading& loading, Session& session,
               SdlAudio* mixer, std::optional<ScreenshotRequest> shot_at,
               std::filesystem::path save_dir, int art_ppu, std::ostream& err)
        : window_(window),
          canvas_(canvas),
          loading_(loading),
          session_(session),
          mixer_(mixer),
          shot_at_(std::move(shot_at)),
          save_dir_(std::move(save_dir)),
          art_ppu_(art_ppu),
          err_(err) {}

    // Until the game ends, the step budget is spent or the window closes.
    int run() {
        clock_.reset(now_ns());
        while (true) {
            if (!poll()) return 0;
            if (lifecycle_.paused()) {
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
                continue;
            }
            if (const auto code = take_loaded()) return *code;
            const int due = clock_.due(now_ns());
            if (due == 0) {
                SDL_Delay(static_cast<Uint32>(clock_.until_next(now_ns()) / 1'000'000));
                continue;
            }
            for (int i = 0; i < due; ++i)
                if (const auto code = step()) return *code;
            // A frame that shows what the window already shows is not drawn again.
            if (canvas_.changed()) present();
        }
    }

    // --frames: one step per frame, as fast as the driver presents, then the figures.
    int run_frames(int frames, std::ostream& out) {
        std::optional<SteadyClock::time_point> first_present;
        int presented = 0;
        // From when everything is loaded: the cost of a frame of play alone.
        std::optional<std::clock_t> cpu_loaded;
        int presented_loaded = 0;
        std::size_t sprites = 0;
        double blended = 0;
        while (presented < frames) {
            if (!poll()) break;
            if (lifecycle_.paused()) {
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
                continue;
            }
            if (const auto code = take_loaded()) return *code;
            if (const auto code = step()) {
                if (*code != 0) return *code;
                break;
            }
            present();  // every frame, to measure the cost of one
            if (!first_present) first_present = SteadyClock::now();
            ++presented;
            if (cpu_loaded) {
                ++presented_loaded;
                sprites += canvas_.sprite_count();
                blended += canvas_.blended_area();
            } else if (loading_.all_in()) {
                cpu_loaded = std::clock();
            }
        }
        const std::clock_t cpu_end = std::clock();
        const double cpu_us = static_cast<double>(cpu_end) * 1e6 / CLOCKS_PER_SEC;
        const double loaded_us =
            cpu_loaded ? static_cast<double>(cpu_end - *cpu_loaded) * 1e6 / CLOCKS_PER_SEC : 0.0;
        const double first_ms =
            first_present
                ? std::chrono::duration<double, std::milli>(*first_present - launch_time()).count()
                : 0.0;
        out << std::fixed << std::setprecision(1) << "first_present_ms=" << first_ms << '\n'
            << "cpu_us_per_frame=" << (presented > 0 ? cpu_us / presented : 0.0) << '\n'
            << "cpu_us_per_frame_loaded="
            << (presented_loaded > 0 ? loaded_us / presented_loaded : 0.0) << '\n'
            << "sprites_per_frame="
            << (presented_loaded > 0 ? static_cast<double>(sprites) / presented_loaded : 0.0)
            << '\n'
            << "blended_area_per_frame="
            << (presented_loaded > 0 ? blended / presented_loaded : 0.0) << '\n'
            << "art_scale=" << art_ppu_ << '\n';
        return 0;
    }

  private:
    // Takes every waiting event; false once the window is closed.
    bool poll() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                event.type == SDL_RENDER_DEVICE_RESET)
                canvas_.invalidate();  // the window may have lost what it showed
            const WindowInput input = read_event(event);
            switch (input.type) {
                case WindowInput::Type::Quit:
                    return false;
                case WindowInput::Type::Tap:
                    session_.world().queue_tap(input.x, input.y);
                    break;
                case WindowInput::Type::Back:
                    session_.world().queue_back();
                    break;
                case WindowInput::Type::ToggleFullscreen:
                    window_.toggle_fullscreen();
                    break;
                case WindowInput::Type::Screenshot:
                    screenshot_on_request();
                    break;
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

    void resume() {
        if (mixer_) mixer_->resume();
        session_.world().post_async(
            {AsyncEvent::Source::System, nlohmann::json{{"event_type", "onResume"}}});
        clock_.reset(now_ns());  // time away is not owed
    }

    // One step drawn into the canvas; an exit code once the run is over.
    std::optional<int> step() {
        if (session_.finished()) return 0;
        if (auto error = session_.feed_script()) {
            session_.trace().flush();
            err_ << "quenbalo: " << *error << '\n';
            return 2;
        }
        const std::int64_t step = session_.world().now();
        const int room = session_.world().room_number();
        if (!loading_.ready_for(room)) {
            if (auto error = loading_.wait_for(room, window_.renderer())) return fail(*error);
            canvas_.invalidate();
            clock_.reset(now_ns());  // the wait is not owed as steps
        }
        canvas_.begin_step();
        session_.step(canvas_);
        if (shot_at_ && shot_at_->step == step) {
            if (auto error = save(shot_at_->file)) return fail(*error);
        }
        return std::nullopt;
    }

    int fail(const std::string& error) {
        session_.trace().flush();
        err_ << "quenbalo: " << error << '\n';
        return 2;
    }

    // Takes in the assets that finished loading behind the game.
    std::optional<int> take_loaded() {
        bool arrived = false;
        if (auto error = loading_.poll(window_.renderer(), arrived)) return fail(*error);
        if (arrived) canvas_.invalidate();
        return std::nullopt;
    }

    void present() {
        canvas_.paint_window(window_.renderer(), window_.pixels_per_unit());
        SDL_RenderPresent(window_.renderer());
    }

    std::optional<std::string> save(const std::filesystem::path& file) {
        canvas_.invalidate();
        return save_screenshot(
            window_.renderer(), [this](float ppu) { canvas_.paint(window_.renderer(), ppu); }, file,
            art_ppu_);
    }

    void screenshot_on_request() {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        std::error_code ec;
        std::filesystem::create_directories(save_dir_, ec);
        const std::filesystem::path file = save_dir_ / screenshot_name(local);
        const auto error = save(file);
        session_.world().log().line(error ? *error : "screenshot saved to " + file.string());
    }

    SdlWindow& window_;
    SdlCanvas& canvas_;
    AssetLoading& loading_;
    Session& session_;
    SdlAudio* mixer_;  // null when the game runs silent
    std::optional<ScreenshotRequest> shot_at_;
    std::filesystem::path save_dir_;
    int art_ppu_;
    std::ostream& err_;
    FixedStepClock clock_{kStepsPerSecond, kMostStepsPerFrame};
    Lifecycle lifecycle_;
};

// The art for the drawable's size; QUENBALO_ART_SCALE picks one by hand.
int art_scale(const SpriteTable& sprites, SDL_Renderer* renderer) {
    const auto& scales = sprites.scales();
    if (scales.empty()) return static_cast<int>(sprites.pixels_per_unit());
    if (const char* env = std::getenv("QUENBALO_ART_SCALE"); env != nullptr) {
        const int asked = std::atoi(env);
        if (std::find(scales.begin(), scales.end(), asked) != scales.end()) return asked;
    }
    int w = kRoomWidth, h = kRoomHeight;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return choose_art_scale(scales, std::min(static_cast<double>(w) / kRoomWidth,
                                             static_cast<double>(h) / kRoomHeight));
}

}  // namespace

int run_window(const Options& options, const Assets& assets, std::vector<InputEvent> script,
               std::ostream* trace_out, std::ostream& out, std::ostream& err) {
    std::optional<ScreenshotRequest> shot_at;
    if (const char* env = std::getenv("QUENBALO_SCREENSHOT_AT"); env != nullptr && *env != '\0') {
        auto request = parse_screenshot_request(env);
        if (!request) {
            err << "quenbalo: " << request.error() << '\n';
            return 2;
        }
        shot_at = std::move(*request);
    }

    // --frames measures the work, not the display's rate.
    auto window = SdlWindow::open({options.fullscreen, !options.frames});
    if (!window) {
        err << "quenbalo: no display available; run with --headless\n";
        return 1;
    }
    // The first frame needs the boot picture only; the rest loads behind it.
    AssetLoading::keep_big_blocks_apart();
    const int scale = art_scale(assets.sprites, window->renderer());
    SheetLoading pictures(assets.sprites, assets.dir, scale);
    if (auto error = pictures.load_first(window->renderer())) {
        err << "quenbalo: " << *error << '\n';
        return 2;
    }
    SdlAudio::Opened mixer = SdlAudio::open();
    SoundLoading sounds(mixer.audio.get(), assets.sounds, assets.dir);
    AssetLoading loading(pictures, sounds);
    HeadlessAudio silent;  // keeps the sounds' time, so the game plays on the same
    AudioDevice& audio = mixer.audio ? static_cast<AudioDevice&>(*mixer.audio) : silent;
    // A scripted or measured run has nobody to answer a dialog.
    SdlRatingPrompt rating(window->window(), !options.input && !options.frames);
    SdlDeviceSwitches device;
    auto session = Session::create(
        options, assets,
        Backend{audio, rating, device, [&err](std::string_view line) { err << line << '\n'; }},
        trace_out, std::move(script));
    if (!session) {
        err << "quenbalo: " << session.error() << '\n';
        return 2;
    }
    if (!mixer.audio)
        (*session)->world().log().line("no audio device (" + mixer.silent_reason +
                                       "); the game runs silent");

    SdlCanvas canvas(assets.sprites, pictures.sheets());
    window->show();
    WindowLoop loop(*window, canvas, loading, **session, mixer.audio.get(), std::move(shot_at),
                    options.save_dir ? *options.save_dir : default_save_dir(), scale, err);
    const int code = options.frames ? loop.run_frames(*options.frames, out) : loop.run();
    // A run that ended behind the boot screen still names a damaged file.
    if (code == 0)
        if (auto error = loading.finish(window->renderer())) {
            err << "quenbalo: " << *error << '\n';
            return 2;
        }
    return code;
}

}  // namespace quenbalo
