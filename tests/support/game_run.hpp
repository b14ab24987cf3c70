#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runners.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {

// The whole game run headless through the command line, in this process.
struct GameRun {
    int exit_code = 0;
    std::string out, err;
    std::vector<nlohmann::json> events;

    // Events of one kind, in trace order.
    std::vector<nlohmann::json> of(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& e : events)
            if (e["event"] == event) found.push_back(e);
        return found;
    }
    const nlohmann::json* state_at(std::int64_t step) const {
        for (const auto& e : events)
            if (e["event"] == "state" && e["step"] == step) return &e;
        return nullptr;
    }
};

// The events the game's own rules make; what the features beyond them add goes
// under names of their own.
inline const std::set<std::string>& rule_event_names() {
    static const std::set<std::string> names{"room", "sound", "log", "save", "ad", "rating", "end"};
    return names;
}

// The trace's lines of rule events, as written: a recorded hash of it holds
// whatever hints, trophies or notices add.
inline std::string rule_trace_text(const GameRun& run) {
    std::string kept;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (rule_event_names().contains(nlohmann::json::parse(line)["event"].get<std::string>()))
            kept += line + "\n";
    }
    return kept;
}

// Runs `--headless --trace - --seed 1` plus `args`, with the save folder `save`.
inline GameRun run_game(const std::filesystem::path& save, std::vector<std::string> args,
                        const std::string& input_script = {}) {
    std::vector<std::string> all{"--headless", "--trace",    "-",          "--seed",
                                 "1",          "--save-dir", save.string()};
    TempDir scratch;
    if (!input_script.empty()) {
        const auto file = scratch.path() / "input.txt";
        std::ofstream(file) << input_script;
        all.insert(all.end(), {"--input", file.string()});
    }
    all.insert(all.end(), args.begin(), args.end());
    std::vector<std::string_view> views(all.begin(), all.end());
    std::ostringstream out, err;
    GameRun run;
    run.exit_code = run_app(views, out, err);
    run.out = out.str();
    run.err = err.str();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.events.push_back(nlohmann::json::parse(line));
    return run;
}

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace quenbalo::test
