#include "app/options.hpp"

#include <functional>
#include <map>

#include "platform/number_text.hpp"
#include "platform/shown_word.hpp"

namespace quenbalo {

std::string usage() {
    return "usage: quenbalo [--headless] [--steps N] [--seed S] [--save-dir DIR] [--input FILE]\n"
           "                [--trace FILE] [--dump-at STEP[,STEP...]] [--fullscreen] [--frames K]"
           "\n                [--ads offline|demo] [--autoplay] [--autoplay-skill SKILL] "
           "[--no-extras]"
           "\n                [--replay FILE] [--verify FILE] [--board URL] [--verbose] [--help]\n";
}

std::string help() {
    return usage() +
           "\n"
           "Without options the game opens its window.\n"
           "  --headless         no window and no audio device; the same game as fast as it goes\n"
           "  --steps N          stop after N steps (step 0 is the boot room's first) and exit 0\n"
           "  --seed S           fix the random source: the same seed and input replay exactly\n"
           "  --save-dir DIR     keep the save file in DIR, not in the per-user data folder\n"
           "  --input FILE       scripted input: STEP tap X Y | STEP tap KIND | STEP back | STEP "
           "resume\n"
           "  --trace FILE       JSON Lines of what happens, each with step and room_step (- for "
           "stdout)\n"
           "  --dump-at STEP,... the whole state once each of those steps has been drawn\n"
           "  --fullscreen       open the window fullscreen (F11 toggles it)\n"
           "  --frames K         window only: K frames flat out, then first_present_ms and "
           "cpu_us_per_frame\n"
           "  --ads MODE         offline (the default: the ad service shows nothing) or demo (the\n"
           "                     consent form and an app-open ad on each return, as overlays)\n"
           "  --autoplay         the game plays itself, tapping as a player would, through the\n"
           "                     whole run to the final screen, then leaves with Back\n"
           "  --autoplay-skill S novice, casual or expert (the default), or by hand\n"
           "                     delay=STEPS,mistakes=CHANCE,ahead=0|1: its reaction, how often\n"
           "                     it taps the wrong station or customer, whether it works ahead\n"
           "  --no-extras        no hints, trophies or notices, only the rules' own game: for\n"
           "                     comparing runs\n"
           "  --replay FILE      watch a recorded day (a file of replays/ in the save folder); a\n"
           "                     button left of the day switches 1x, 2x, 4x, the next skips on\n"
           "  --verify FILE      replay a recorded day headless and print its outcome as JSON:\n"
           "                     exit 0 when it is the file's own, 1 when not, 2 unreadable\n"
           "  --board URL        the online score board to share scores with, once the player\n"
           "                     switches sharing on (https://, or http:// on this machine)\n"
           "  --verbose          every debug log line on standard error too (the trace has them\n"
           "                     all); without it only what is wrong is said there\n"
           "  --help             print this and exit\n"
           "  --version          print the version and exit\n";
}

Result<Options> parse_options(const std::vector<std::string_view>& args) {
    using R = Result<Options>;
    Options o;
#ifdef QUENBALO_BOARD_URL
    // The build's own board; --board overrides it.
    if (auto built_in = board::parse_board_address(QUENBALO_BOARD_URL))
        o.board = std::move(*built_in);
#endif
    using Setter = std::function<std::optional<std::string>(std::string_view)>;
    auto whole = [](auto& field, std::string_view name, auto min) -> Setter {
        return [&field, name, min](std::string_view v) -> std::optional<std::string> {
            using T = std::remove_cvref_t<decltype(*field)>;
            const auto n = parse_number<T>(v);
            if (!n || *n < static_cast<T>(min))
                return std::string(name) + " needs a whole number of at least " +
                       std::to_string(min) + ", not " + shown_word(v);
            field = *n;
            return std::nullopt;
        };
    };
    const std::map<std::string_view, Setter> valued{
        {"--steps", whole(o.steps, "--steps", 0)},
        {"--seed", whole(o.seed, "--seed", 0)},
        {"--frames", whole(o.frames, "--frames", 1)},
        {"--save-dir",
         [&](std::string_view v) -> std::optional<std::string> {
             if (v.empty()) return "--save-dir needs a folder";
             o.save_dir = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--input",
         [&](std::string_view v) -> std::optional<std::string> {
             if (v.empty()) return "--input needs a file";
             o.input = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--replay",
         [&](std::string_view v) -> std::optional<std::string> {
             if (v.empty()) return "--replay needs a file";
             o.replay = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--verify",
         [&](std::string_view v) -> std::optional<std::string> {
             if (v.empty()) return "--verify needs a file";
             o.verify = std::filesystem::path(v);
             return std::nullopt;
         }},
        {"--board",
         [&o](std::string_view v) -> std::optional<std::string> {
             auto address = board::parse_board_address(v);
             if (!address) return "--board: " + address.error();
             o.board = std::move(*address);
             return std::nullopt;
         }},
        {"--trace",
         [&](std::string_view v) -> std::optional<std::string> {
             if (v.empty()) return "--trace needs a file or -";
             o.trace = std::string(v);
             return std::nullopt;
         }},
        {"--ads",
         [&](std::string_view v) -> std::optional<std::string> {
             if (v == "offline")
                 o.ads = Options::AdsMode::Offline;
             else if (v == "demo")
                 o.ads = Options::AdsMode::Demo;
             else
                 return "--ads needs offline or demo, not " + shown_word(v);
             return std::nullopt;
         }},
        {"--autoplay-skill",
         [&](std::string_view v) -> std::optional<std::string> {
             auto skill = parse_autoplay_skill(v);
             if (!skill) return skill.error();
             o.autoplay_skill = *skill;
             return std::nullopt;
         }},
        {"--dump-at",
         [&](std::string_view v) -> std::optional<std::string> {
             while (true) {
                 const auto comma = v.find(',');
                 const auto part = v.substr(0, comma);
                 const auto n = parse_number<std::int64_t>(part);
                 if (!n || *n < 0)
                     return "--dump-at needs steps like 10 or 10,20, not " + shown_word(part);
                 o.dump_at.insert(*n);
                 if (comma == std::string_view::npos) return std::nullopt;
                 v = v.substr(comma + 1);
             }
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inline_value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inline_value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (arg == "--headless" || arg == "--fullscreen" || arg == "--autoplay" ||
            arg == "--no-extras" || arg == "--verbose" || arg == "--help" || arg == "-h" ||
            arg == "--version") {
            if (inline_value) return R::failure(std::string(arg) + " takes no value");
            if (arg == "--headless") o.headless = true;
            if (arg == "--fullscreen") o.fullscreen = true;
            if (arg == "--autoplay") o.autoplay = true;
            if (arg == "--no-extras") o.extras = false;
            if (arg == "--verbose") o.verbose = true;
            if (arg == "--help" || arg == "-h") o.help = true;
            if (arg == "--version") o.version = true;
            continue;
        }
        const auto it = valued.find(arg);
        if (it == valued.end()) return R::failure("unknown option " + shown_word(arg));
        if (!inline_value) {
            if (i + 1 >= args.size()) return R::failure(std::string(arg) + " needs a value");
            inline_value = args[++i];
        }
        if (auto error = it->second(*inline_value)) return R::failure(*error);
    }
    if (o.autoplay_skill && !o.autoplay)
        return R::failure("--autoplay-skill sets the self-playing player; add --autoplay");
    if (o.headless && o.frames) return R::failure("--frames measures the window; drop --headless");
    if (o.replay && o.verify) return R::failure("--replay and --verify each take the one day");
    if ((o.replay || o.verify) && (o.input || o.autoplay))
        return R::failure(
            "a replayed day takes its input from its file; drop --input and --autoplay");
    return o;
}

}  // namespace quenbalo
