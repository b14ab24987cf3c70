#include <fstream>
#include <iostream>

#include "app/game.hpp"
#include "app/runners.hpp"
#include "platform/json_file.hpp"
#include "platform/kind_registry.hpp"
#include "platform/sdl/art_scale.hpp"
#include "platform/shown_word.hpp"
#include "platform/start_stage.hpp"
#include "replay/verify.hpp"

namespace quenbalo {
namespace {
constexpr const char* kOutputLost = "standard output could not be fully written";

// The replay a path names, read whole; the error is the one line to say.
Result<std::string> replay_text_of(const std::filesystem::path& file) {
    return read_text_file(file, shown_word(file.string()));
}

// --verify: one JSON line; exit 0 equal, 1 differs, 2 unreadable (and why, on
// standard error).
int run_verify(const std::filesystem::path& file, const Assets& assets, std::ostream& out,
               std::ostream& err) {
    auto text = replay_text_of(file);
    if (!text) {
        err << "quenbalo: " << text.error() << '\n';
        return 2;
    }
    const replay::Verdict verdict = replay::verify_replay(*text, assets, game::whole_game());
    out << replay::verdict_line(verdict) << '\n';
    if (verdict.kind == replay::Verdict::Kind::Unreadable) {
        err << "quenbalo: replay " << shown_word(file.string()) << ": " << verdict.why << '\n';
        return 2;
    }
    return verdict.kind == replay::Verdict::Kind::Equal ? 0 : 1;
}
}  // namespace

int run_app(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    auto options = parse_options(args);
    if (!options) {
        err << "quenbalo: " << options.error() << '\n' << usage();
        return 2;
    }
    if (options->help) {
        out << help() << std::flush;
        if (!out) {
            err << "quenbalo: " << kOutputLost << '\n';
            return 1;
        }
        return 0;
    }
    if (options->version) {
        out << "quenbalo " QUENBALO_VERSION "\n" << std::flush;
        if (!out) {
            err << "quenbalo: " << kOutputLost << '\n';
            return 1;
        }
        return 0;
    }

    std::vector<InputEvent> script;
    if (options->input) {
        // Paths from the command line are shown like any other word from outside.
        const std::string named = shown_word(options->input->string());
        auto text = read_text_file(*options->input, named);
        if (!text) {
            err << "quenbalo: " << text.error() << '\n';
            return 2;
        }
        KindRegistry kinds;
        game::register_kinds(kinds);
        auto parsed =
            parse_input_script(*text, named, [&](std::string_view k) { return kinds.contains(k); });
        if (!parsed) {
            err << "quenbalo: " << parsed.error() << '\n';
            return 2;
        }
        script = std::move(*parsed);
    }

    if (options->replay) {
        auto text = replay_text_of(*options->replay);
        auto day =
            text ? replay::read_replay(*text) : Result<replay::Replay>::failure(text.error());
        if (!day) {
            err << "quenbalo: replay " << shown_word(options->replay->string()) << ": "
                << day.error() << '\n';
            return 2;
        }
        options->replay_day = std::make_shared<const replay::Replay>(std::move(*day));
    }

    // Without its own files the game cannot run here, whatever it was asked.
    next_start_stage();  // the page reads them in tasks of their own
    auto assets = load_assets(default_asset_dir());
    if (!assets) {
        err << "quenbalo: the game's files cannot be loaded (" << assets.error()
            << "); reinstall the game, or point QUENBALO_ASSETS at its asset folder\n";
        return 1;
    }

    // Checked for every run, so a value the window would refuse is never taken in silence.
    if (const auto scale = sdl::art_scale_asked(assets->sprites); !scale) {
        err << "quenbalo: " << scale.error() << '\n';
        return 2;
    }
    if (options->verify) return run_verify(*options->verify, *assets, out, err);

    std::ofstream trace_file;
    std::ostream* trace_out = nullptr;
    if (options->trace) {
        if (*options->trace == "-") {
            trace_out = &out;
        } else {
            trace_file.open(*options->trace, std::ios::binary | std::ios::trunc);
            if (!trace_file) {
                err << "quenbalo: cannot write the trace to " << shown_word(*options->trace)
                    << '\n';
                return 2;
            }
            trace_out = &trace_file;
        }
    } else if (!options->dump_at.empty()) {
        trace_out = &out;  // dumps need somewhere to go, the rest of the trace does not
        options->dumps_only = true;
    }

    int code = options->headless
                   ? run_headless(*options, *assets, std::move(script), trace_out, err)
                   : run_window(*options, *assets, std::move(script), trace_out, out, err);
    // A run whose output was lost must not pass for one that wrote it all.
    if (trace_file.is_open()) trace_file.close();
    out.flush();
    const bool trace_lost = options->trace && *options->trace != "-" && trace_file.fail();
    if (trace_lost || out.fail()) {
        err << "quenbalo: "
            << (trace_lost
                    ? "the trace could not be fully written to " + shown_word(*options->trace)
                    : std::string(kOutputLost))
            << '\n';
        if (code == 0) code = 1;
    }
    return code;
}

}  // namespace quenbalo
