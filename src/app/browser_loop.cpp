#include "app/browser_loop.hpp"

#ifdef __EMSCRIPTEN__
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <emscripten/emscripten.h>

#include "platform/sdl/art_scale.hpp"
#include "platform/sdl/browser_page.hpp"

namespace quenbalo {
namespace {

using namespace quenbalo::sdl;

// The page's target: the window loop, with the loading the page does a piece a
// frame in place of the threads it lacks.
class BrowserLoop final : public FrameTarget {
  public:
    BrowserLoop(WindowLoop& loop, std::ostream& err) : loop_(loop), err_(err) {}

    // A piece of loading left for after the first frame; `again` keeps it for
    // the next frame too.
    struct LoadStep {
        bool again = false;
        std::optional<std::string> error;
        bool first_frame_ready = false;  // what the first frame draws is in
    };
    void load_later(std::function<LoadStep()> piece) { later_.push_back(std::move(piece)); }

    void run() {
        loop_.clock().reset(WindowLoop::now_ns());
        // The first frame comes with the next display frame, a task of its own:
        // on a phone the start before it (the tables, the renderer) is one long
        // enough. Setting the loop up never returns here.
        emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserLoop*>(self)->frame(); },
                                     this, 0, 1);
    }

    bool poll() override {
        const bool open = loop_.poll();
        const bool upright = page_holds_game();
        if (upright != upright_) {
            upright_ = upright;
            // Held upright the day stands still, as while hidden; turned back, the time
            // it stood is not owed as steps.
            if (!upright_) loop_.clock().reset(WindowLoop::now_ns());
            loop_.hold_sound(upright_);
        }
        return open;
    }
    bool paused() const override { return loop_.paused() || upright_; }
    // One piece of what is still loading a frame. Nothing runs before the first
    // sheet is in; then, until all is in, only the boot room runs, which draws
    // no more than that sheet.
    std::optional<int> take_loaded() override {
        if (!first_frame_ready_) {
            auto code = load_piece();
            // The first step comes with the next display frame, a task apart
            // from the boot picture's upload: on a phone the two are one long task.
            if (first_frame_ready_) first_step_ = FirstStep::NextFrame;
            return code;
        }
        if (first_step_ != FirstStep::Taken) return std::nullopt;  // its task is long enough
        if (!later_.empty()) return load_piece();
        return take_larger_art();
    }
    // Any room past the boot room waits for the rest, in wall-clock time only.
    int due() override {
        if (!first_frame_ready_) return 0;
        if (first_step_ == FirstStep::NextFrame) {
            first_step_ = FirstStep::Due;
            return 0;
        }
        if (first_step_ == FirstStep::Due) {
            first_step_ = FirstStep::Stepping;
            loop_.clock().reset(WindowLoop::now_ns());  // due now
        }
        if (held()) {
            loop_.clock().reset(WindowLoop::now_ns());  // time spent waiting is not owed
            return 0;
        }
        return loop_.due();
    }
    // A room past the boot room waits for the rest, even within a frame.
    int holds() const override { return held() ? 1 : 0; }
    std::optional<int> step() override {
        first_step_ = FirstStep::Taken;
        return loop_.step();
    }
    bool changed() const override { return loop_.changed(); }
    void present() override { loop_.present(); }

  private:
    bool held() const {
        return !later_.empty() && loop_.session().world().room_number() != kBootRoom;
    }

    // One display frame: the steps now due (most often one at 60 Hz), the
    // picture when it changed, then one piece of what is still loading.
    void frame() {
        if (ended_) {
            emscripten_cancel_main_loop();
            return;
        }
        const FrameResult r = driver_.frame();
        Session& session = loop_.session();
        if (!r.exit && r.steps > 0)
            tell_page_frame({session.world().room_number(), session.world().now(),
                             session.world().room_step(), loop_.taps(),
                             loop_.loading().pictures().scale()});
        if (r.exit) {
            ended_ = true;
            emscripten_cancel_main_loop();
            session.trace().flush();
            tell_page_ended(*r.exit);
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

    // Once everything is in, the art for the canvas's size comes one sheet a
    // frame as the page has it; the game goes on with the art it has, and
    // keeps it should the larger art not come.
    std::optional<int> take_larger_art() {
        SheetLoading& pictures = loop_.loading().pictures();
        if (!pictures.rescaling()) return std::nullopt;
        switch (page_file(pictures.next_file())) {
            case PageFile::OnTheWay:
                return std::nullopt;
            case PageFile::Missing:
                pictures.rescale(pictures.scale());
                return std::nullopt;
            case PageFile::In:
                return loop_.take_loaded();
        }
        return std::nullopt;
    }

    static constexpr int kBootRoom = 0;
    WindowLoop& loop_;
    std::ostream& err_;
    FrameDriver driver_{*this, FramePolicy::browser()};
    std::deque<std::function<LoadStep()>> later_;
    bool first_frame_ready_ = false;
    // The first step, once the boot picture is in: a display frame later, and
    // no loading beside it.
    enum class FirstStep { WaitsForPicture, NextFrame, Due, Stepping, Taken };
    FirstStep first_step_ = FirstStep::WaitsForPicture;
    bool ended_ = false;
    bool upright_ = false;  // the page holds the game: a phone held upright
};

}  // namespace

void run_in_browser(WindowLoop& loop, SheetLoading& pictures, const Assets& assets, SdlAudio* mixer,
                    std::ostream& err) {
    BrowserLoop browser(loop, err);
    using LoadStep = BrowserLoop::LoadStep;
    SDL_Renderer* renderer = loop.renderer();
    browser.load_later([&pictures, &loop, renderer] {
        if (page_file(pictures.next_file()) == PageFile::OnTheWay)
            return LoadStep{true, std::nullopt, false};
        auto error = pictures.poll(renderer);
        loop.take_icon();
        return LoadStep{!error && !pictures.done(), std::move(error), pictures.first_in()};
    });
    for (const auto& [name, sound] : assets.sounds.all()) {
        browser.load_later([mixer, &sound = sound, &dir = assets.dir] {
            if (page_file(dir / sound.file) == PageFile::OnTheWay)
                return LoadStep{true, std::nullopt, true};
            return LoadStep{false, mixer ? mixer->load(sound, dir) : check_sound_file(sound, dir),
                            true};
        });
    }
    // Then the art for the canvas's size, should it be larger (take_larger_art).
    browser.load_later([&pictures, &sprites = assets.sprites, &loop] {
        pictures.rescale(art_scale(sprites, loop.window()));
        return LoadStep{false, std::nullopt, true};
    });
    browser.run();
}

}  // namespace quenbalo
#endif
