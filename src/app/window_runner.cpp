#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <iomanip>
#include <optional>

#include "app/launch_clock.hpp"
#include "app/runners.hpp"
#include "app/session.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/sdl/asset_loading.hpp"
#include "platform/sdl/fixed_step_clock.hpp"
#include "platform/sdl/lifecycle.hpp"
#include "platform/sdl/loop_hold.hpp"
#include "platform/sdl/room_view.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_device_switches.hpp"
#include "platform/sdl/sdl_rating_prompt.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_input.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "platform/sdl/browser_page.hpp"
#endif

namespace quenbalo {
namespace {

using namespace quenbalo::sdl;
using SteadyClock = std::chrono::steady_clock;

constexpr int kStepsPerSecond = 60;
constexpr int kMostStepsPerFrame = 4;  // then the game slows down instead of racing
constexpr int kBackgroundWaitMs = 100;
constexpr const char* kIconSprite = "camarera_parada";  // the waitress herself

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               SteadyClock::now().time_since_epoch())
        .count();
}

// The art for the window's size in pixels; QUENBALO_ART_SCALE picks one by hand.
int art_scale(const SpriteTable& sprites, SDL_Window* window) {
    const auto& scales = sprites.scales();
    if (scales.empty()) return static_cast<int>(sprites.pixels_per_unit());
#ifdef __EMSCRIPTEN__
    (void)window;
    return scales.front();  // the page ships the smallest art only (cmake/web.cmake)
#else
    if (const char* env = std::getenv("QUENBALO_ART_SCALE"); env != nullptr) {
        const int asked = std::atoi(env);
        if (std::find(scales.begin(), scales.end(), asked) != scales.end()) return asked;
    }
    int w = kRoomWidth, h = kRoomHeight;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    return choose_art_scale(scales, std::min(static_cast<double>(w) / kRoomWidth,
                                             static_cast<double>(h) / kRoomHeight));
#endif
}

// The game running in the window: input in, steps at a fixed rate, frames out.
class WindowLoop {
  public:
    WindowLoop(SdlWindow& window, SdlCanvas& canvas, AssetLoading& loading, Session& session,
               SdlAudio* mixer, std::optional<ScreenshotRequest> shot_at,
               std::filesystem::path save_dir, const SpriteTable& sprites, std::ostream& err)
        : window_(window),
          canvas_(canvas),
          loading_(loading),
          session_(session),
          mixer_(mixer),
          shot_at_(std::move(shot_at)),
          save_dir_(std::move(save_dir)),
          sprites_(sprites),
          err_(err) {}

    // For dialogs that block the loop.
    LoopHold& hold() { return hold_; }

    // The window shows its icon once the sheet it is cut from is in.
    void take_icon() {
        if (const SurfacePtr icon = loading_.pictures().take_kept_picture())
            SDL_SetWindowIcon(window_.window(), icon.get());
    }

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
            const int holds = hold_.ended();
            for (int i = 0; i < due && hold_.ended() == holds; ++i)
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
        std::size_t painted = 0;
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
                painted += canvas_.painted_sprites();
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
            << "art_scale=" << loading_.pictures().scale() << '\n'
            << "painted_sprites_per_frame="
            << (presented_loaded > 0 ? static_cast<double>(painted) / presented_loaded : 0.0)
            << '\n';
        return 0;
    }

#ifdef __EMSCRIPTEN__
    // A piece of loading left for after the first frame; `again` keeps it for
    // the next frame too.
    struct LoadStep {
        bool again = false;
        std::optional<std::string> error;
        bool first_frame_ready = false;  // what the first frame draws is in
    };
    void load_later(std::function<LoadStep()> piece) {
        later_.push_back(std::move(piece));
    }

    // The browser owns the loop: it calls back once a display frame. The
    // call does not return, and this loop and everything it refers to stay
    // on the stack for the life of the page.
    void run_in_browser() {
        clock_.reset(now_ns());
        emscripten_set_main_loop_arg(
            [](void* self) { static_cast<WindowLoop*>(self)->browser_frame(); }, this, 0, 1);
    }
#endif

  private:
#ifdef __EMSCRIPTEN__
    // One display frame: the steps now due (most often one at 60 Hz), the
    // picture, then one piece of what is still loading. Nothing runs before
    // the first sheet is in; then, until all is in, only the boot room runs,
    // which draws no more than that sheet. Any other room waits, in wall-clock
    // time only.
    void browser_frame() {
        std::optional<int> code;
        if (!poll()) code = 0;
        if (!code && lifecycle_.paused()) return;
        if (!code && !first_frame_ready_) {
            code = load_piece();
            if (!first_frame_ready_ && !code) return;
            clock_.reset(now_ns());  // the first step is due now
        } else if (!code && !later_.empty()) {
            code = load_piece();
        }
        const bool held = !later_.empty() && session_.world().room_number() != kBootRoom;
        if (held) clock_.reset(now_ns());  // time spent waiting is not owed
        const int due = code || held ? 0 : clock_.due(now_ns());
        for (int i = 0; i < due && !code; ++i) {
            code = step();
            // A room past the boot room waits for the rest, even within a frame.
            if (!later_.empty() && session_.world().room_number() != kBootRoom) break;
        }
        if (!code && due > 0) {
            present();
            tell_page_frame({session_.world().room_number(), session_.world().now(),
                             session_.world().room_step(), taps_});
        }
        if (code) {
            emscripten_cancel_main_loop();
            session_.trace().flush();
            tell_page_ended(*code);
        }
    }

    // Runs the next piece of loading; an exit code when it failed.
    std::optional<int> load_piece() {
        if (later_.empty()) return std::nullopt;
        LoadStep piece = later_.front()();
        first_frame_ready_ = first_frame_ready_ || piece.first_frame_ready;
        if (piece.error) {
            err_ << "quenbalo: " << *piece.error << '\n';
            return 2;
        }
        if (!piece.again) later_.pop_front();
        return std::nullopt;
    }
    static constexpr int kBootRoom = 0;
    std::deque<std::function<LoadStep()>> later_;
    bool first_frame_ready_ = false;
    std::int64_t taps_ = 0;  // taps taken from the browser so far
#endif

    // Takes every waiting event; false once the window is closed.
    bool poll() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                event.type == SDL_RENDER_DEVICE_RESET)
                canvas_.invalidate();  // the window may have lost what it showed
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                loading_.pictures().rescale(art_scale(sprites_, window_.window()));
            const WindowInput input = read_event(event);
            switch (input.type) {
                case WindowInput::Type::Quit:
                    return false;
                case WindowInput::Type::Tap:
                    session_.queue_tap(input.x, input.y);
#ifdef __EMSCRIPTEN__
                    ++taps_;
#endif
                    break;
                case WindowInput::Type::Back:
                    session_.queue_back();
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
        session_.world().post_async(resume_message());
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
        loading_.stepping(room);  // before any wait: what the room no longer needs goes first
        if (!loading_.ready_for(room)) {
            if (auto error = loading_.wait_for(room, window_.renderer())) return fail(*error);
            canvas_.invalidate();
            take_icon();
            clock_.reset(now_ns());  // the wait is not owed as steps
        }
        canvas_.begin_step();
        session_.step(canvas_);
        if (const auto& error = session_.input_error()) {
            session_.trace().flush();
            err_ << "quenbalo: " << *error << '\n';
            return 2;
        }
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
        if (arrived) {
            canvas_.invalidate();
            take_icon();
        }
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
            loading_.pictures().scale());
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
    const SpriteTable& sprites_;
    std::ostream& err_;
    FixedStepClock clock_{kStepsPerSecond, kMostStepsPerFrame};
    Lifecycle lifecycle_;
    LoopHold hold_{clock_,
                   {now_ns,
                    [this] {
                        if (mixer_) mixer_->pause();
                    },
                    [this] {
                        if (mixer_) mixer_->resume();
                    },
                    [this] { return lifecycle_.paused(); }}};
};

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

    // The first frame needs the boot picture only; the rest loads behind it.
    // The picture decodes while the renderer is made.
    AssetLoading::keep_big_blocks_apart();
    std::optional<SheetLoading> first_pictures;
    const auto start_loading = [&](SDL_Window* shown) {
        // Only the demo ad service draws its pictures.
        first_pictures.emplace(assets.sprites, assets.dir, art_scale(assets.sprites, shown),
                               options.ads == Options::AdsMode::Demo);
        first_pictures->keep_picture_of(assets.sprites.find(kIconSprite));
        first_pictures->start_first();
    };
    // --frames measures the work, not the display's rate.
    auto window = SdlWindow::open({options.fullscreen, !options.frames}, start_loading);
    if (!window) {
        err << "quenbalo: no display available; play it from a desktop session, or run it "
               "without a window with --headless --steps N\n";
        return 1;
    }
    SheetLoading& pictures = *first_pictures;
    SdlAudio::Opened mixer = SdlAudio::open();
#ifdef __EMSCRIPTEN__
    // A page should draw at once, and it has no threads: the sheets and the
    // sounds load one a frame (load_later below), the first sheet first.
    const SoundTable no_sounds;
    SoundLoading sounds(mixer.audio.get(), no_sounds, assets.dir);
#else
    if (auto error = pictures.load_first(window->renderer())) {
        err << "quenbalo: " << *error << '\n';
        return 2;
    }
    SoundLoading sounds(mixer.audio.get(), assets.sounds, assets.dir);
#endif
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
                    options.save_dir ? *options.save_dir : default_save_dir(), assets.sprites, err);
    rating.set_hold(&loop.hold());
    loop.take_icon();
#ifdef __EMSCRIPTEN__
    using LoadStep = WindowLoop::LoadStep;
    SDL_Renderer* renderer = window->renderer();
    loop.load_later([&pictures, &loop, renderer] {
        if (page_still_decodes(pictures.next_file())) return LoadStep{true, std::nullopt, false};
        auto error = pictures.poll(renderer);
        loop.take_icon();
        return LoadStep{!error && !pictures.done(), std::move(error), pictures.first_in()};
    });
    SdlAudio* mixer_audio = mixer.audio.get();
    for (const auto& [name, sound] : assets.sounds.all()) {
        loop.load_later([mixer_audio, &sound = sound, &dir = assets.dir] {
            return LoadStep{
                false, mixer_audio ? mixer_audio->load(sound, dir) : check_sound_file(sound, dir)};
        });
    }
    loop.run_in_browser();
#endif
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
