#include <optional>

#include "app/browser_loop.hpp"
#include "app/desktop_loop.hpp"
#include "app/frame_bench.hpp"
#include "app/runners.hpp"
#include "app/session.hpp"
#include "app/window_loop.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/sdl/art_scale.hpp"
#include "platform/sdl/asset_loading.hpp"
#include "platform/sdl/screenshot_requests.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_device_switches.hpp"
#include "platform/sdl/sdl_rating_prompt.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/start_stage.hpp"

namespace quenbalo {
namespace {

using namespace quenbalo::sdl;

[[maybe_unused]] constexpr const char* kIconSprite = "camarera_parada";  // the waitress herself
// All that the boot room's first step draws, at its own place and look.
[[maybe_unused]] constexpr const char* kBootSprite = "fondo_boot";

// A developer's build shows every log line in the terminal; a player's only trouble.
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

int run_window(const Options& options, const Assets& assets, std::vector<InputEvent> script,
               std::ostream* trace_out, std::ostream& out, std::ostream& err) {
    auto shot_at = ScreenshotRequests::asked_by_environment();
    if (!shot_at) {
        err << "quenbalo: " << shot_at.error() << '\n';
        return 2;
    }

#ifdef __EMSCRIPTEN__
    // Only the start pauses between browser tasks: SDL would pause at every
    // present too, from inside the page's own loop, which cannot pause.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    // The first frame needs the boot picture only; the rest loads behind it.
    // The picture decodes while the renderer is made.
    AssetLoading::keep_big_blocks_apart();
    std::optional<SheetLoading> first_pictures;
    const auto start_loading = [&](SDL_Window* shown) {
        // Only the demo ad service draws its pictures.
        first_pictures.emplace(assets.sprites, assets.dir, first_art_scale(assets.sprites, shown),
                               options.ads == Options::AdsMode::Demo);
#ifndef __EMSCRIPTEN__
        // A page has no window icon: its sheet goes in a band at a time like the rest.
        first_pictures->keep_picture_of(assets.sprites.find(kIconSprite));
#endif
        first_pictures->start_first();
    };
    next_start_stage();
    // --frames measures the work, not the display's rate.
    auto window = SdlWindow::open({options.fullscreen, !options.frames}, start_loading);
    if (!window) {
        err << "quenbalo: no display available; play it from a desktop session, or run it "
               "without a window with --headless --steps N\n";
        return 1;
    }
    SheetLoading& pictures = *first_pictures;
    SdlCanvas canvas(assets.sprites, pictures.sheets());
#ifdef __EMSCRIPTEN__
    // The page starts a stage a task: the renderer, the sound, the game, its loop.
    next_start_stage();
    SdlAudio::Opened mixer = SdlAudio::open();
    // The browser loop loads the sheets and the sounds one a frame.
    const SoundTable no_sounds;
    SoundLoading sounds(mixer.audio.get(), no_sounds, assets.dir);
#else
    if (auto error = pictures.load_first(window->renderer())) {
        err << "quenbalo: " << *error << '\n';
        return 2;
    }
    // The boot screen goes on screen at once, as the boot room's first step
    // will draw it: the sound libraries, the sound device, the save file's first
    // write and that step come after it (the step paints the same picture
    // again). Loaded beside the first frame, the libraries would slow it.
    window->show();
    if (const SpriteId boot = assets.sprites.find(kBootSprite); boot != kNoSprite) {
        canvas.begin_step();
        canvas.sprite(SpriteDraw{boot});
        canvas.paint(window->renderer(), window->pixels_per_unit());
        window->present();
    }
    SdlAudio::Opened mixer = SdlAudio::open();
    SoundLoading sounds(mixer.audio.get(), assets.sounds, assets.dir);
#endif
    AssetLoading loading(pictures, sounds);
    next_start_stage();
    HeadlessAudio silent;  // keeps the sounds' time, so the game plays on the same
    AudioDevice& audio = mixer.audio ? static_cast<AudioDevice&>(*mixer.audio) : silent;
    // A scripted or measured run has nobody to answer a dialog.
    SdlRatingPrompt rating(window->window(), !options.input && !options.frames);
    SdlDeviceSwitches device;
    auto session = Session::create(
        options, assets,
        Backend{audio, rating, device, [&err](std::string_view line) { err << line << '\n'; },
                options.verbose || kDebugBuild ? DebugLog::Echo::All : DebugLog::Echo::Notices},
        trace_out, std::move(script));
    if (!session) {
        err << "quenbalo: " << session.error() << '\n';
        return 2;
    }
    if (!mixer.audio)
        (*session)->world().log().notice("no audio device (" + mixer.silent_reason +
                                         "); the game runs silent");

#ifdef __EMSCRIPTEN__
    next_start_stage();
    window->show();
#endif
    WindowLoop loop(*window, canvas, loading, **session, mixer.audio.get(),
                    ScreenshotRequests(std::move(*shot_at),
                                       options.save_dir ? *options.save_dir : default_save_dir()),
                    assets.sprites, err);
    rating.set_hold(&loop.hold());
    loop.take_icon();
#ifdef __EMSCRIPTEN__
    next_start_stage();
    run_in_browser(loop, pictures, assets, mixer.audio.get(), err);
#endif
    const int code =
        options.frames ? run_frame_bench(loop, *options.frames, out) : run_desktop(loop);
    // A run that ended behind the boot screen still names a damaged file.
    if (code == 0)
        if (auto error = loading.finish(window->renderer())) {
            err << "quenbalo: " << *error << '\n';
            return 2;
        }
    return code;
}

}  // namespace quenbalo
