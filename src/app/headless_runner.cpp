#include <cstdlib>

#include "app/frame_driver.hpp"
#include "app/runners.hpp"
#include "app/session.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/silent_rating_prompt.hpp"

namespace quenbalo {
namespace {

// Steps as fast as they come, drawn into nothing.
class HeadlessTarget final : public FrameTarget {
  public:
    HeadlessTarget(Session& session, std::ostream& err) : session_(session), err_(err) {}
    bool poll() override { return true; }
    std::optional<int> step() override {
        if (session_.finished()) return 0;
        if (auto error = session_.feed_script()) return stop_run(session_, err_, *error);
        session_.step(canvas_);
        // Nobody sees the log here: the player learns it on standard error.
        if (const auto warning = session_.take_save_warning())
            err_ << "quenbalo: " << *warning << '\n';
        if (const auto& error = session_.input_error()) return stop_run(session_, err_, *error);
        return std::nullopt;
    }

  private:
    Session& session_;
    std::ostream& err_;
    NullCanvas canvas_;
};

}  // namespace

int run_headless(const Options& options, const Assets& assets, std::vector<InputEvent> script,
                 std::ostream* trace_out, std::ostream& err) {
    HeadlessAudio audio;
    SilentRatingPrompt rating;
    DeviceSwitches device;
    // Its troubles are told once the run is set up; --verbose adds every log line.
    Backend backend{audio, rating, device, {}};
    if (options.verbose) {
        backend.log_echo = [&err](std::string_view line) { err << line << '\n'; };
        backend.log_echo_which = DebugLog::Echo::All;
    }
    auto session =
        Session::create(options, assets, std::move(backend), trace_out, std::move(script));
    if (!session) {
        err << "quenbalo: " << session.error() << '\n';
        return 2;
    }
    if (!options.steps)
        err << "quenbalo: running headless until the game ends or it is stopped (Ctrl+C); "
               "--steps N stops after N steps\n";
    if (const char* shot = std::getenv("QUENBALO_SCREENSHOT_AT"); shot != nullptr && *shot != 0)
        err << "quenbalo: QUENBALO_SCREENSHOT_AT takes pictures of the window; ignored with "
               "--headless\n";
    HeadlessTarget target(**session, err);
    return FrameDriver(target, FramePolicy::headless()).run();
}

}  // namespace quenbalo
