#include <cstdlib>

#include "app/runners.hpp"
#include "app/session.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/silent_rating_prompt.hpp"

namespace quenbalo {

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
    NullCanvas canvas;
    Session& s = **session;
    while (!s.finished()) {
        if (auto error = s.feed_script()) {
            s.trace().flush();
            err << "quenbalo: " << *error << '\n';
            return 2;
        }
        s.step(canvas);
        // Nobody sees the log here: the player learns it on standard error.
        if (const auto warning = s.take_save_warning()) err << "quenbalo: " << *warning << '\n';
        if (const auto& error = s.input_error()) {
            s.trace().flush();
            err << "quenbalo: " << *error << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace quenbalo
